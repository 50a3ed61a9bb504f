/*
 * Assembles a mission row from a bar image, a title label and three star images, then repaints and
 * slides it as its state changes. The status and touch setters store flags and leave the tint to
 * _setUpdateDeckNameColor, which works it out afresh from those flags. Won difficulties have no
 * field of their own: the colour of a star is the record, and isReceived reads it back.
 */
#include "menus/VarnMissionName.h"

#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "data/VarnCamLocalized.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/ui/Text.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr const char* kBarImage = "images/missionline.png";
constexpr int kBarOpacity = 150;
constexpr const char* kTitleFont = "scene/campaignmission/Font/play_100_0.fnt";
constexpr const char* kTitleKey = "MC_allmission";
constexpr float kTitleX = 30;
constexpr float kTitleScale = 0.4f;
constexpr int kTitleOpacityDisabled = 100;
constexpr int kTitleOpacityEnabled = 255;
constexpr const char* kStarFrame = "csm_star%d.png";
constexpr float kStarScale = 0.5f;
constexpr float kStarFirstX = 250;
constexpr float kStarSpacing = 1.1f;
constexpr int kZParts = 1;
constexpr engine::Vec2 kAnchorMiddleLeft{0.0f, 0.5f};
const engine::Color3B kIdleColor = engine::Color3B::BLACK;
const engine::Color3B kTouchedColor = engine::Color3B::WHITE;
const engine::Color3B kStarNotWon = engine::Color3B::BLACK;

}  // namespace

VarnMissionName::VarnMissionName() { engine::log("VarnMissionName()"); }

VarnMissionName::~VarnMissionName() { engine::log("~VarnMissionName()"); }

VarnMissionName* VarnMissionName::create(int mission, bool normal, bool hard, bool veryHard) {
    VarnMissionName* line = engine::finishCreate(new (std::nothrow) VarnMissionName(),
                                                 [](VarnMissionName* l) { return l->init(); });
    if (!line) return nullptr;
    line->loadTexture(kBarImage);
    line->setAnchorPoint(kAnchorMiddleLeft);
    line->setOpacity(kBarOpacity);
    line->_setUpdateDeckNameColor();
    line->setupNewLabel(mission);
    // The second argument becomes the star's child tag as well as its place in the row, so 0 to 2
    // must stay clear of kTagTitle, which is 3.
    line->_addStarCheck(normal, 0);
    line->_addStarCheck(hard, 1);
    line->_addStarCheck(veryHard, 2);
    return line;
}

void VarnMissionName::setupNewLabel(int mission) {
    // The title is a translator's format; VarnTextFormat leaves a text that does not take one number
    // as it stands.
    const std::string title = VarnTextFormat::format(VarnCamLocalized::getString(kTitleKey), {mission});
    auto* label = engine::ui::TextBMFont::create(title, kTitleFont);
    label->setPosition({kTitleX, 0});
    label->setAnchorPoint(kAnchorMiddleLeft);
    label->setScale(kTitleScale);
    addChild(label, kZParts, kTagTitle);
}

void VarnMissionName::_addStarCheck(bool won, int index) {
    auto* star = engine::ui::ImageView::create();
    VarnArt::loadImage(star, VarnTextFormat::format(kStarFrame, {index}));
    star->setScale(kStarScale);
    star->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const float width = star->getContentSize().width;
    // The step is the scaled star width plus a tenth: a picture 100 wide gives 100 * 1.1 * 0.5 =
    // 55, so the stars stand at 250, 305 and 360.
    star->setPosition({kStarFirstX + index * width * kStarSpacing * kStarScale, 0});
    // A won star keeps its untinted colour, which isReceived compares with white; tinting it any
    // other way would make the mission read as not won.
    if (!won) star->setColor(kStarNotWon);
    addChild(star, kZParts, index);
}

bool VarnMissionName::isReceived(int difficulty) const {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    const engine::Node* star = getChildByTag(difficulty);
    return star && star->getColor() == engine::Color3B::WHITE;
}

void VarnMissionName::setStatusMissionName(bool selected) {
    m_selected = selected;
    // Selecting or deselecting also ends the touched look, which would otherwise cover the new
    // colour.
    m_touched = false;
    _setUpdateDeckNameColor();
    _changePosition();
}

void VarnMissionName::setTouchMissionName(bool touched) {
    m_touched = touched;
    _setUpdateDeckNameColor();
}

void VarnMissionName::_changePosition() {
    // A slide still under way is dropped first, so that two moves never pull the line towards
    // different places.
    stopAllActions();
    const engine::Vec2 target(m_selected ? kSelectedX : 0.0f, getPositionY());
    engine::Action* move = engine::MoveTo::create(kMoveSeconds, target);
    move->setTag(kActionTagMove);
    runAction(move);
}

// Later tests win: touched beats selected, and selected beats idle. setActiveColor only stores its
// colour, so a selected line shows a new one at the next call of this method.
void VarnMissionName::_setUpdateDeckNameColor() {
    engine::Color3B look = kIdleColor;
    if (m_selected) look = m_activeColor;
    if (m_touched) look = kTouchedColor;
    setColor(look);
}

void VarnMissionName::setDisabledMission(bool disabled) {
    m_disabled = disabled;
    if (engine::Node* title = getChildByTag(kTagTitle)) {
        title->setOpacity(disabled ? kTitleOpacityDisabled : kTitleOpacityEnabled);
    }
}
