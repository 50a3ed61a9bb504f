// The draft run's end: the final panel slides in over the lobby, the run's figures are checked, the
// run is settled and the prizes of the row the wins and lives earned are granted in one step (wins
// and lives back to 0, the draft deck emptied), the prizes are shown one after another, and OK leads
// back to the menu (by itself in the draft against the computer).
#include "Classes/GameEffects/VarnArt.h"
#include "Classes/GameEffects/VarnPrintedText.h"
#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "online/VarnDraftChallenge.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnCardArt.h"
#include "ui/VarnScreenControls.h"

namespace {

// Length of one slide. The slides run one after another, so with all four regions present the
// panel is in place after 0.8 seconds.
constexpr float kPanelSeconds = 0.2f;
// Offsets for MoveBy, added to wherever the layout put each region; running the slides a second
// time would push the regions on by the same amounts again.
const engine::Vec2 kLeftAway{-300, 0};
const engine::Vec2 kCentreAway{0, -655};
const engine::Vec2 kFinalIn{0, -390};

constexpr const char* kFinishKey = "DS_finishPlay";
constexpr float kFinishFontSize = 32;
constexpr float kFinishInset = 40;
constexpr float kFinishMargin = 60;

// The prize frames on the final panel.
constexpr const char* kFramePicture = "db_reward.png";
constexpr float kFrameY = -160;
constexpr float kFramesLeft = 150;
constexpr float kFramesWidth = 980;
// A third of the 980 wide strip is 326.67 and half of that 163.33, so three frames stand in the
// middle of their thirds. frameX adds one step even for k = 0, which is why the start lies at
// -13.33: the first frame lands at 313.33, the others at 640 and 966.67.
constexpr float kThreeFirst = 150 - 163.33333f;
constexpr float kThreeStep = 326.66666f;
constexpr int kZPrize = 10;
constexpr float kGrowDelay = 0.4f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kOkDelay = 0.4f;

constexpr const char* kBoosterFolder = "images/boosters/";
constexpr const char* kCreditsPicture = "vs_Credits.png";
constexpr const char* kCreditsFont = "fonts/play_48_0.fnt";
constexpr float kCreditsScale = 0.7f;
const engine::Vec2 kCreditsAt{22, -32};

// A missing node, or one that carries no text, is passed over, so the result of a widget lookup
// can be handed in unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

// Frame k of n along the panel: one or two spread evenly, three closer together, four or more from
// edge to edge.
float frameX(int k, int n) {
    // The strip runs from 150 to 1130. One frame stands at 640, two at 476.67 and 803.33, four at
    // 150, 476.67, 803.33 and 1130. The last branch divides by n - 1, which is at least 3 there.
    if (n <= 2) return kFramesLeft + static_cast<float>(k + 1) * kFramesWidth / static_cast<float>(n + 1);
    if (n == 3) return kThreeFirst + static_cast<float>(k + 1) * kThreeStep;
    return kFramesLeft + static_cast<float>(k) * kFramesWidth / static_cast<float>(n - 1);
}

}  // namespace

// Builds a single sequence that runs on the screen itself, while TargetedAction hands each slide
// to its own region. The run is not settled here but in _callbackShowFinalPanel, which the
// sequence calls just before its last slide.
void VarnDraftChallenge::_showFinalPanel() {
    engine::Node* root = _root();
    engine::Node* final = _region(kTagFinalNode);
    engine::Node* up = _region(kTagUpNode);
    engine::Node* detail = _region(kTagDetailNode);
    engine::Node* left = _region(kTagLeftNode);
    engine::Node* centre = _region(kTagCenterNode);
    // With nothing to slide, the run must still be settled and the way out opened, so both
    // callbacks are called directly, settlement first.
    if (!root || !final) {
        engine::log("VarnDraftChallenge: the layout has no final panel");
        _callbackShowFinalPanel();
        _callbackShowRewardPanels();
        return;
    }
    final->setVisible(true);
    // This is the lobby's own figure; the prize row is worked out later from the figures read back
    // from the store.
    setText(_getWidget(kTagFinalNode, "LabelBMFontWins"), std::to_string(m_wins));
    if (engine::ui::Widget* panel = _getWidget(kTagFinalNode, "ImageViewTextPanel")) {
        const engine::Size size = panel->getContentSize();
        // The position is measured from the panel's centre, 40 in from its left and top edges: a
        // panel of 600 by 200 gives {-260, 60}. The text is 60 narrower than the panel.
        if (engine::LabelTTF* label = varn_screen::replaceTypedLabel(
                panel, kTagFinalText, kFinishFontSize, {size.width - kFinishMargin, 0},
                {kFinishInset - size.width / 2, size.height / 2 - kFinishInset})) {
            label->setString(VarnLocalized::getString(kFinishKey));
            if (VarnPrintedText* typing = VarnPrintedText::createWithParent(label)) typing->setRunning(true);
        }
    }
    std::vector<engine::FiniteTimeAction*> steps;
    // The upper region takes over the place of the detail region, so this slide needs both. A
    // region the layout lacks merely drops its own step.
    if (up && detail)
        steps.push_back(
            engine::TargetedAction::create(up, engine::MoveTo::create(kPanelSeconds, detail->getPosition())));
    if (left)
        steps.push_back(
            engine::TargetedAction::create(left, engine::MoveBy::create(kPanelSeconds, kLeftAway)));
    if (centre)
        steps.push_back(
            engine::TargetedAction::create(centre, engine::MoveBy::create(kPanelSeconds, kCentreAway)));
    // Depends on no region, so the run is settled whichever slides were left out. Coming before
    // the last slide, it hangs the prize frames on the panel while that is still in its starting
    // place, and they travel in with it at scale 0.
    steps.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_callbackShowFinalPanel)));
    steps.push_back(engine::TargetedAction::create(final, engine::MoveBy::create(kPanelSeconds, kFinalIn)));
    runAction(engine::Sequence::create(steps));
}

void VarnDraftChallenge::_callbackShowFinalPanel() {
    int wins = 0;
    int lives = 0;
    VarnWorkingDB().loadDraftSetting(wins, lives);
    // Since the lobby read them, only a concession changed the lives: it took them all.
    const bool livesIntact = lives == m_lives || (m_conceded && lives == 0);
    // A difference is logged and reported but stops nothing: the run is still settled, with the
    // figures just read. The report lists wins and lives as the lobby held them, then as the store
    // has them.
    if (wins != m_wins || !livesIntact) {
        engine::log("VarnDraftChallenge: the run's figures changed in memory");
        VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(
            kBreakIdDraftRun, std::to_string(m_wins) + ":" + std::to_string(m_lives) + ":" +
                                  std::to_string(wins) + ":" + std::to_string(lives));
    }
    // The figures must be read and the row chosen before endRun, which sets both back to 0. rowFor
    // yields 0 to 17 and load returns 18 rows whatever the file holds, so the index below always
    // fits.
    const int row = VarnDraftPrizes::rowFor(wins, lives);
    engine::log("VarnDraftChallenge: the run ends with %d wins and %d lives, prize row %d", wins, lives, row);
    const std::vector<VarnDraftPrizes::Row> table = VarnDraftPrizes::load();
    // Wins, lives and deck cleared and the prizes granted together: an app end in between loses
    // nothing, and the next run starts from no wins and no lives.
    m_granted = VarnDraftPrizes::endRun(table[static_cast<size_t>(row)]);

    engine::ui::Widget* panel = _getWidget(kTagFinalNode, "Panel_ChallengeFinal");
    // Runs beside the sequence that called this method: the 0.4 seconds cover the panel's last
    // slide of 0.2. Frames then grow one by one, so three prizes enable OK after 0.4 + 3 * 0.2 +
    // 0.4 = 1.4 seconds, and an empty row after 0.8.
    std::vector<engine::FiniteTimeAction*> growth{engine::DelayTime::create(kGrowDelay)};
    const int n = static_cast<int>(m_granted.size());
    for (int k = 0; k < n; ++k) {
        const VarnDraftPrize& prize = m_granted[static_cast<size_t>(k)];
        engine::Node* image = nullptr;
        switch (prize.kind) {
            case VarnDraftPrize::Kind::kBooster:
                image = _createBostersReward(prize.name);
                break;
            case VarnDraftPrize::Kind::kCredits:
                image = _createCreditsReward(prize.amount);
                break;
            case VarnDraftPrize::Kind::kCard:
                image = _createCardReward(prize.name);
                break;
        }
        engine::Sprite* frame = VarnArt::createSprite(kFramePicture);
        // The prize is already granted at this point; only its picture is skipped. The remaining
        // frames keep their places, since frameX counts by k and n.
        if (!frame || !panel) continue;
        frame->setPosition({frameX(k, n), kFrameY});
        frame->setScale(0);
        // A prize whose picture could not be made still shows its empty frame.
        if (image) {
            image->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(image, kZPrize);
        }
        panel->addNode(frame, kZPrize, kTagPrizeFrame + k);
        // EaseBackOut carries the scale a little past 1 before it settles, which makes the frame
        // pop.
        growth.push_back(engine::TargetedAction::create(
            frame, engine::EaseBackOut::create(engine::ScaleTo::create(kGrowSeconds, 1))));
    }
    growth.push_back(engine::DelayTime::create(kOkDelay));
    growth.push_back(
        engine::CallFunc::create(this, callfunc_selector(VarnDraftChallenge::_callbackShowRewardPanels)));
    runAction(engine::Sequence::create(growth));
}

// The name from the prize table doubles as the picture's file name, so a new booster in the table
// needs a picture of the same name.
engine::Node* VarnDraftChallenge::_createBostersReward(const std::string& name) {
    return VarnArt::createSprite(kBoosterFolder + name + ".png");
}

engine::Node* VarnDraftChallenge::_createCreditsReward(int amount) {
    engine::Sprite* coin = VarnArt::createSprite(kCreditsPicture);
    if (!coin) return nullptr;
    // The amount is a child of the coin, so it grows together with the coin and the frame.
    if (engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(amount), kCreditsFont)) {
        label->setScale(kCreditsScale);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        label->setPosition(kCreditsAt);
        coin->addChild(label, kZPrize);
    }
    return coin;
}

// Takes the identifier endRun drew, not the rarity of the table. A card without a catalogue record
// shows its face alone, because the frame picture depends on the record's fraction.
engine::Node* VarnDraftChallenge::_createCardReward(const std::string& card) {
    engine::Sprite* face = VarnArt::createSprite(VarnCardArt::facePicture(card));
    const VarnCardData* record = VarnAllCardData::sharedAllCardData()->getCardData(card);
    if (!face || !record) return face;
    if (engine::Sprite* frame = VarnArt::createSprite(VarnCardArt::framePicture(record->getCardFraction()))) {
        frame->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
        face->addChild(frame, 1, 1);
    }
    return face;
}

// Last step of the prize animation, so OK cannot be pressed before the prizes have been shown.
// Against the computer nobody needs to press it.
void VarnDraftChallenge::_callbackShowRewardPanels() {
    if (engine::ui::Widget* ok = _getWidget(kTagFinalNode, "ButtonOk")) ok->setEnabled(true);
    if (_bot() != Bot::kNone) _returnMenuScene();
}
