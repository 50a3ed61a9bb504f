#include "tools/varn/MainJob.h"

#include <array>
#include <cstdio>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnGame.h"
#include "data/VarnCardData.h"
#include "engine/application/TouchInput.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "menus/VarnMenu.h"
#include "store/VarnStart.h"
#include "tools/varn/Account.h"
#include "tools/varn/ResultsRecord.h"
#include "tools/varn/Runner.h"

namespace varn::runner {
namespace {

constexpr const char* kDemoButton = "ButtonDemo";
constexpr const char* kBattleMenuButton = "ButtonMenu";
constexpr const char* kGameOverPanel = "Panel_GameOver";
// The game-over panel rises for 2.7 s before a touch on it reads as one on its place.
constexpr double kGameOverRiseSeconds = 3.0;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The running scene when it bears the tag and is no transition.
bool sceneRuns(int tag) {
    engine::Scene* scene = runningScene();
    return scene && !dynamic_cast<engine::TransitionScene*>(scene) && scene->getTag() == tag;
}

bool menuRuns() { return sceneRuns(VarnMenu::kSceneTag); }

// The start scene's list of bad card files, or empty when it shows none.
std::string cardErrors() {
    engine::Scene* scene = runningScene();
    if (!scene || scene->getTag() != VarnStart::kSceneTag) return {};
    engine::Node* layer = scene->getChildByTag(VarnStart::kLayerTag);
    engine::Node* logo = layer ? layer->getChildByTag(VarnStart::kTagLogo) : nullptr;
    auto* label =
        logo ? dynamic_cast<engine::Label*>(logo->getChildByTag(VarnStart::kTagCardError)) : nullptr;
    return label ? label->getString() : std::string();
}

// The units of each side lying dead in their rows, for the round being told.
std::array<int, 2> deadUnitsOnTheTable() {
    std::array<int, 2> dead{};
    engine::Scene* scene = runningScene();
    auto* battle = scene ? dynamic_cast<VarnGame*>(scene->getChildByTag(VarnGame::kLayerTag)) : nullptr;
    engine::Array* cards = battle ? battle->getArrayCards() : nullptr;
    if (!cards) return dead;
    for (engine::Ref* object : *cards) {
        auto* card = dynamic_cast<VarnCard*>(object);
        if (!card ||
            card->getArea() != (VarnGame::sideOfTag(card->getTag()) == 1 ? VarnCard::kAreaPlayerUnits
                                                                         : VarnCard::kAreaOpponentUnits))
            continue;
        const VarnCardData& record = *card->getCardData();
        if (record.getCardType() == VarnCardData::kUnitCardType && record.getHealth() <= 0)
            ++dead[static_cast<size_t>(VarnGame::sideOfTag(card->getTag()) - 1)];
    }
    return dead;
}

engine::ui::Widget* findWidget(const char* name) {
    return dynamic_cast<engine::ui::Widget*>(engine::TouchInput::findByName(runningScene(), name));
}

// Frames until the named widget of the running scene takes touches, then a tap on it. Both are held
// while the frames run: the scene may be replaced meanwhile.
bool tapWhenTouchable(Runner& runner, const char* name) {
    engine::RefPtr<engine::Scene> scene(runningScene());
    engine::RefPtr<engine::ui::Widget> widget(findWidget(name));
    if (!widget) return false;
    bool touchable = runner.until([&] { return runningScene() == scene.get() && widget->isTouchEnabled(); },
                                  kScreenBoundSeconds);
    if (!touchable) return false;
    engine::TouchInput::tap(engine::TouchInput::worldCentre(widget.get()));
    return true;
}

std::string failure(const char* what) {
    engine::Scene* scene = runningScene();
    return std::string(what) + " (running scene tag " + (scene ? std::to_string(scene->getTag()) : "none") +
           ")";
}

std::optional<std::string> launchToMenu(Runner& runner) {
    bool reached = runner.until([] { return menuRuns() || !cardErrors().empty(); }, kLaunchBoundSeconds);
    if (reached && menuRuns()) {
        std::printf("varn: main menu reached after %.2f s of simulated time\n", runner.simulatedSeconds());
        return std::nullopt;
    }
    std::string errors = cardErrors();
    if (!errors.empty()) {
        std::printf("varn: the start-up stopped on bad card files:\n%s\n", errors.c_str());
        return std::string("the start-up stopped on bad card files");
    }
    char text[96];
    std::snprintf(text, sizeof text, "the main menu was not reached within %.0f s", kLaunchBoundSeconds);
    return failure(text);
}

// The demo battle from the menu to the menu again: played to its end and its game-over panel
// touched, or, when it does not end in time, left by its menu button.
std::optional<std::string> playDemoBattle(Runner& runner, Account& account) {
    engine::ui::Widget* demo = findWidget(kDemoButton);
    const int battleTag = demo ? demo->getTag() : 0;
    if (!tapWhenTouchable(runner, kDemoButton)) return failure("the demo button took no touch");
    if (!runner.until([&] { return sceneRuns(battleTag); }, kScreenBoundSeconds))
        return failure("the demo battle did not open");

    if (runner.until([&] { return account.battleOver(); }, kDemoBoundSeconds)) {
        runner.until([] { return false; }, kGameOverRiseSeconds);
        if (!tapWhenTouchable(runner, kGameOverPanel)) return failure("the game-over panel took no touch");
    } else {
        char text[128];
        std::snprintf(text, sizeof text,
                      "the demo battle did not end within %.0f s of simulated time; leaving it by its menu",
                      kDemoBoundSeconds);
        account.closeRound();
        account.note(text);
        if (!tapWhenTouchable(runner, kBattleMenuButton))
            return failure("the battle's menu button took no touch");
    }
    if (!runner.until(menuRuns, kScreenBoundSeconds)) return failure("the battle did not return to the menu");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> runMainJob(Runner& runner) {
    Account account([](const std::string& line) { std::printf("varn: %s\n", line.c_str()); },
                    deadUnitsOnTheTable);
    runner.watch(&account);
    auto fault = launchToMenu(runner);
    if (!fault) {
        ResultsRecord before = ResultsRecord::read();
        fault = playDemoBattle(runner, account);
        if (!fault) account.note(describeResults(before, ResultsRecord::read()));
    }
    // The launch statistic, the battle log and the menu's lobby polls go out on the way.
    if (!runner.settleNetwork()) account.note("requests to the services still unanswered");
    runner.watch(nullptr);
    return fault;
}

}  // namespace varn::runner
