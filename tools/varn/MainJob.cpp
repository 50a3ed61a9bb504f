#include "tools/varn/MainJob.h"

#include <cstdio>

#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Label.h"
#include "menus/VarnMenu.h"
#include "store/VarnStart.h"
#include "tools/varn/Runner.h"

namespace varn::runner {
namespace {

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

bool menuRuns() {
    engine::Scene* scene = runningScene();
    return scene && !dynamic_cast<engine::TransitionScene*>(scene) && scene->getTag() == VarnMenu::kSceneTag;
}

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

}  // namespace

std::optional<std::string> runLaunchToMenu(Runner& runner) {
    bool reached = runner.until([] { return menuRuns() || !cardErrors().empty(); }, kLaunchBoundSeconds);
    reached = reached && menuRuns();
    // The launch statistic and the battle log go out as the start scene finishes.
    bool settled = runner.settleNetwork();

    if (reached) {
        std::printf("varn: main menu reached after %.2f s of simulated time%s\n", runner.simulatedSeconds(),
                    settled ? "" : "; requests to the services still unanswered");
        return std::nullopt;
    }
    std::string errors = cardErrors();
    if (!errors.empty()) {
        std::printf("varn: the start-up stopped on bad card files:\n%s\n", errors.c_str());
        return std::string("the start-up stopped on bad card files");
    }
    engine::Scene* scene = runningScene();
    char text[128];
    std::snprintf(text, sizeof text, "the main menu was not reached within %.0f s (running scene tag %s)",
                  kLaunchBoundSeconds, scene ? std::to_string(scene->getTag()).c_str() : "none");
    return std::string(text);
}

}  // namespace varn::runner
