/*
 * Builds one row of a lobby's game list and keeps its look in step with the data its setters
 * bring. The bar and its three text labels are made at creation, while the avatar, icon and
 * platform pictures are added later by their setters. Children are found again by tag, so a setter
 * writes into the existing label or swaps the old picture for a new one. Selection, touch and
 * service status are kept as separate fields, and a single function works out the tint again after
 * each change.
 */
#include "online/VarnChallengeName.h"

#include <iterator>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "engine/render/LabelBMFont.h"
#include "online/VarnLobbyProtocol.h"
#include "ui/VarnTextFormat.h"

namespace {

constexpr const char* kLineImage = "images/whiteline.png";
constexpr int kLineOpacity = 50;
constexpr const engine::Vec2 kAnchorMiddleLeft{0.0f, 0.5f};

constexpr const char* kFont = "scene/challenge/Font/play_100_0.fnt";
constexpr float kLabelScale = 0.4f;
constexpr int kZLabel = 1;
constexpr float kCreatorX = 40;
constexpr float kRankX = 540;
constexpr float kLanguageX = 650;

constexpr int kZPicture = 10;
constexpr const char* kAvatarFormat = "images/avatars/%s.png";
constexpr float kAvatarX = 390;
constexpr float kAvatarScale = 0.3f;
constexpr const char* kRankIcon = "vs_iconRating.png";
constexpr const char* kWinsIcon = "images/iconDraftWins.png";
constexpr float kIconBeforeFigure = 25;
constexpr float kIconScale = 0.7f;
constexpr const char* kPlatformFormat = "images/platforms/platform%d.png";
constexpr float kPlatformX = 760;

constexpr engine::Color3B kRankColour{236, 212, 12};
constexpr engine::Color3B kWinsColour{88, 185, 255};

// By the state that overrides all before it: idle, chosen, under a finger, then the service's state.
constexpr engine::Color3B kIdle{0, 0, 0};
constexpr engine::Color3B kSelected{0, 255, 0};
constexpr engine::Color3B kPressed{255, 255, 255};
struct StatusColour {
    int status;
    engine::Color3B colour;
};
constexpr StatusColour kStatusColours[] = {
    {varn_lobby::kStatusWaiting, {255, 0, 0}},
    {varn_lobby::kStatusJoined, {0, 0, 255}},
    {varn_lobby::kStatusJoinFailed, {255, 0, 255}},
};

// By the engine's language code; 6 has no label of its own.
constexpr const char* kLanguages[] = {"EN", "ZH", "FR", "IT", "GE", "SP", "??", "RU", "KO", "JP", "HU"};

}  // namespace

VarnChallengeName::VarnChallengeName() { engine::log("VarnChallengeName()"); }

VarnChallengeName::~VarnChallengeName() { engine::log("~VarnChallengeName()"); }

// The labels are made here because the text setters only fill labels that already exist. The last
// call tints the bar, which would otherwise keep its untinted look until a state setter ran.
VarnChallengeName* VarnChallengeName::create() {
    VarnChallengeName* line = engine::finishCreate(new (std::nothrow) VarnChallengeName(),
                                                   [](VarnChallengeName* l) { return l->init(); });
    if (!line) return nullptr;
    line->loadTexture(kLineImage);
    line->setName(kWidgetName);
    line->setAnchorPoint(kAnchorMiddleLeft);
    line->setOpacity(kLineOpacity);
    line->_addLabel(kTagCreator, kCreatorX);
    line->_addLabel(kTagRank, kRankX);
    line->_addLabel(kTagLanguage, kLanguageX);
    line->_setUpdateDeckNameColor();
    return line;
}

float VarnChallengeName::lineHeight() { return VarnArt::pictureSize(kLineImage).height; }

const char* VarnChallengeName::languageLabel(int language) {
    // The table holds entries 0 to 10, so 10 gives "HU", while 11 and -1 are caught here before
    // they can index outside it.
    if (language < 0 || language >= static_cast<int>(std::size(kLanguages))) return "??";
    return kLanguages[language];
}

// A label shows "0" until its setter runs. If none could be created nothing is added, and later
// writes to that tag do nothing.
void VarnChallengeName::_addLabel(int tag, float x) {
    engine::LabelBMFont* label = engine::LabelBMFont::create("0", kFont);
    if (!label) return;
    label->setScale(kLabelScale);
    label->setAnchorPoint(kAnchorMiddleLeft);
    label->setPosition(x, 0);
    addNode(label, kZLabel, tag);
}

void VarnChallengeName::_setLabel(int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(tag))) label->setString(text);
}

// A change of selection also ends the touch state. Pressed outranks selected in the tint, so a
// line touched and then chosen would otherwise stay white instead of turning green.
void VarnChallengeName::setStatusGameName(bool selected) {
    m_selected = selected;
    m_pressed = false;
    _setUpdateDeckNameColor();
}

void VarnChallengeName::setTouchGameName(bool pressed) {
    m_pressed = pressed;
    _setUpdateDeckNameColor();
}

void VarnChallengeName::setStatusGameOnServer(int status) {
    m_serverStatus = status;
    _setUpdateDeckNameColor();
}

void VarnChallengeName::setGamesLabelCreator(const std::string& name) { _setLabel(kTagCreator, name); }

// The name is read back from the label, not from a field, so it is "0" before the creator is set
// and empty when the label is missing.
std::string VarnChallengeName::getGamesLabelCreator() const {
    auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kTagCreator));
    return label ? label->getString() : std::string();
}

void VarnChallengeName::setGamesSpriteAvatar(const std::string& name) {
    m_avatarName = name;
    if (engine::Node* old = getChildByTag(kTagAvatar)) old->removeFromParent();
    engine::Sprite* avatar = VarnArt::createSprite(VarnTextFormat::format(kAvatarFormat, {name}));
    avatar->setScale(kAvatarScale);
    avatar->setPosition(kAvatarX, 0);
    addNode(avatar, kZPicture, kTagAvatar);
}

void VarnChallengeName::setGamesLabelRang(int rank) {
    m_rank = rank;
    _setFigure(rank, kRankColour, kTagRankIcon, kRankIcon);
}

void VarnChallengeName::setGamesLabelWins(int wins) {
    m_wins = wins;
    _setFigure(wins, kWinsColour, kTagWinsIcon, kWinsIcon);
}

// Rank and wins share the label at kTagRank, so the figure set last is the one shown, while the
// getters read their own fields and keep both values. The icon is placed from the label: with the
// label at x 540 it stands at 515.
void VarnChallengeName::_setFigure(int value, const engine::Color3B& colour, int iconTag, const char* icon) {
    auto* label = dynamic_cast<engine::LabelBMFont*>(getChildByTag(kTagRank));
    if (!label) return;
    label->setString(std::to_string(value));
    label->setColor(colour);
    if (engine::Node* old = getChildByTag(iconTag)) old->removeFromParent();
    engine::Sprite* picture = VarnArt::createSprite(icon);
    picture->setScale(kIconScale);
    picture->setPosition(label->getPositionX() - kIconBeforeFigure, 0);
    addNode(picture, kZPicture, iconTag);
}

void VarnChallengeName::setGamesLabelLanguage(int language) {
    _setLabel(kTagLanguage, languageLabel(language));
}

void VarnChallengeName::setGamesLabelOS(int osTag) {
    if (engine::Node* old = getChildByTag(kTagPlatform)) old->removeFromParent();
    engine::Sprite* platform = VarnArt::createSprite(VarnTextFormat::format(kPlatformFormat, {osTag}));
    platform->setPosition(kPlatformX, 0);
    addNode(platform, kZPicture, kTagPlatform);
}

// A later match overrides an earlier one: a line both selected and pressed goes from black to
// green to white, and a joined status then makes it blue. A status without an entry in the table
// leaves the white.
void VarnChallengeName::_setUpdateDeckNameColor() {
    engine::Color3B look = kIdle;
    if (m_selected) look = kSelected;
    if (m_pressed) look = kPressed;
    for (const StatusColour& entry : kStatusColours)
        if (entry.status == m_serverStatus) look = entry.colour;
    setColor(look);
}
