// The emote panel's strip: its lists, pictures and size, the slides, and the touch on a picture.
#include "Classes/GameScene/VarnEmotionPanel.h"

#include <algorithm>
#include <string_view>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnOptionalChild.h"
#include "data/VarnSoundId.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "online/VarnRequestMultiplayer.h"

namespace {

// The panel is the strip's fifth ancestor; its frame, whose height is the slide, the second.
constexpr int kPanelLevels = 5;
constexpr int kFrameLevels = 2;
constexpr int kTagSlide = 1;
// Lets a new cool-down find and stop the one still running on the strip.
constexpr int kTagCoolDown = 2;
constexpr float kHighlightScale = 1.1f;
constexpr uint8_t kHighlightOpacity = 130;
// These colours also carry state: the release of a touch compares the highlight's colour with
// kReady to decide whether the emote is sent, so the two must stay different.
const engine::Color3B kReady(0, 255, 0);
const engine::Color3B kCooling(255, 0, 0);

// Gives null when the tree ends before that many levels, or when the node itself is null.
engine::Node* ancestor(engine::Node* node, int levels) {
    for (int i = 0; i < levels && node; ++i) node = node->getParent();
    return node;
}

std::string pictureOf(const std::string& name) { return VarnEmotionPanel::kPictureFolder + name + ".png"; }

// One name a line; carriage returns are dropped and a last line counts when it is not empty. A
// blank line inside stays, as a gap in the row.
std::vector<std::string> splitLines(std::string_view text) {
    // For example "a\r\n\nb\n" gives "a", "" and "b": the blank line is kept, while the final line
    // end adds no entry.
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// The strip must be set before the lists are loaded, because loading adds the pictures to it and
// then sizes it.
VarnEmotionPanel::VarnEmotionPanel(engine::ui::ScrollView* strip, const std::vector<bool>& factions) {
    engine::log("VarnEmotionPanel()");
    _addParent(strip);
    _loadEmotions(factions);
}

VarnEmotionPanel::~VarnEmotionPanel() {
    engine::log("~VarnEmotionPanel()");
    // The pictures stay with the layout; none may call back into a panel that is gone.
    if (!strip_) return;
    for (engine::Node* child : strip_->getChildren())
        if (auto* picture = dynamic_cast<engine::ui::Widget*>(child))
            picture->addTouchEventListener(nullptr, nullptr);
}

// Finds the nodes to slide and puts the panel in its hidden place. When the ancestors are missing
// the strip is still kept and filled, but no panel is set and _slide has nothing to move.
void VarnEmotionPanel::_addParent(engine::ui::ScrollView* strip) {
    strip_ = strip;
    engine::Node* frame = ancestor(strip, kFrameLevels);
    engine::Node* panel = ancestor(strip, kPanelLevels);
    if (!frame || !panel) {
        engine::log("VarnEmotionPanel: the strip has no panel above it");
        return;
    }
    panelSize_ = frame->getContentSize();
    panel_ = panel;
    // Must be read before the panel is moved below, since it is the place every slide in returns
    // to.
    shownPosition_ = panel->getPosition();
    // Hidden means lowered to minus the frame's height: a frame 120 high puts the panel at y =
    // -120.
    panel->setPositionY(-panelSize_.height);
}

// The faction's number is the end of the file's path. A file that cannot be read gives an empty
// list, the same as an empty file.
std::vector<std::string> VarnEmotionPanel::loadEmotionList(int faction) {
    const std::string path = kListPath + std::to_string(faction);
    std::optional<std::string> text = engine::FileUtils::getInstance()->readFile(path);
    if (!text) {
        engine::log("VarnEmotionPanel: no emote list %s", path.c_str());
        return {};
    }
    return splitLines(*text);
}

// Looks through every faction's list, not just those of this panel, and reads the files again on
// each call.
bool VarnEmotionPanel::isKnownEmotion(const std::string& name) {
    // Needed because a blank line in a list is kept as an empty name, which the search would
    // otherwise find.
    if (name.empty()) return false;
    for (int faction = 0; faction < kFactionCount; ++faction) {
        const std::vector<std::string> list = loadEmotionList(faction);
        if (std::ranges::find(list, name) != list.end()) return true;
    }
    return false;
}

// Joins the lists of the chosen factions in order of their number; flags beyond kFactionCount are
// ignored, and a name found in two lists appears twice.
void VarnEmotionPanel::_loadEmotions(const std::vector<bool>& factions) {
    for (int faction = 0; faction < static_cast<int>(factions.size()) && faction < kFactionCount; ++faction) {
        if (!factions[faction]) continue;
        for (std::string& name : loadEmotionList(faction)) names_.push_back(std::move(name));
    }
    // With no faction chosen, or only empty lists, list 0 stands in so that the strip has
    // something to offer.
    if (names_.empty()) names_ = loadEmotionList(0);
    for (size_t i = 0; i < names_.size(); ++i) _addEmotionsImage(names_[i], static_cast<int>(i));
    // Comes after the loop because the size is worked out from the pictures already in the strip.
    if (strip_) _setSizeScrollPane(strip_.get());
}

// An empty name or one without a picture adds nothing, but its index is used up, so its place in
// the row stays free.
void VarnEmotionPanel::_addEmotionsImage(const std::string& name, int index) {
    const std::string picture = pictureOf(name);
    if (!strip_ || name.empty() || !engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture))
        return;
    engine::ui::ImageView* image = engine::ui::ImageView::create(picture, engine::ui::TextureResType::PLIST);
    if (!image) return;
    // The touch handler reads the emote's name back from here, both for the cloud's picture and
    // for sending.
    image->setName(name);
    image->setTouchEnabled(true);
    image->addTouchEventListener(this,
                                 static_cast<engine::ui::SEL_TouchEvent>(&VarnEmotionPanel::_onTouchEmotion));
    const engine::Size size = image->getContentSize();
    // With a width of 100 and a spacing of 0.1, the centres lie at 60, 170, 280 and so on.
    image->setPosition(
        size.width * 0.5f + size.width * kPictureSpacing + index * size.width * (1 + kPictureSpacing),
        size.height * 0.5f);
    strip_->addChild(image, kZPicture, index);
}

void VarnEmotionPanel::_setSizeScrollPane(engine::ui::ScrollView* strip) {
    _setSizeScrollPane(strip, kPictureSpacing, kPicturesWithoutScroll);
}

void VarnEmotionPanel::_setSizeScrollPane(engine::ui::ScrollView* strip, float spacing, int withoutScroll) {
    const std::vector<engine::Node*>& pictures = strip->getChildren();
    const int count = static_cast<int>(pictures.size());
    // Few pictures need no scrolling, so the inner area is just the visible one. This also keeps
    // an empty strip away from front() below.
    if (count <= withoutScroll) {
        strip->setInnerContainerSize(strip->getContentSize());
        return;
    }
    // The first picture's width stands for all. Ten pictures 100 wide with a spacing of 0.1 give
    // 1100, plus a margin of 10 at the end, 1110 in all; that margin is at most 0.2 of a width.
    const float first = pictures.front()->getContentSize().width;
    strip->setInnerContainerSize(engine::Size(first * (1 + spacing) * count + std::min(spacing, 0.2f) * first,
                                              strip->getInnerContainerSize().height));
}

void VarnEmotionPanel::showEmotionPanel() { _slide(true); }

void VarnEmotionPanel::hideEmotionPanel() { _slide(false); }

// Moves the panel in or out. A call during a slide is dropped, not kept for later, and only the
// callback at the end of the slide clears moving_, so the action must be left to finish.
void VarnEmotionPanel::_slide(bool show) {
    if (moving_ || !panel_) return;
    panel_->stopAllActions();
    // Set at the start of the slide, so a strip on its way out takes no new touches.
    if (strip_) strip_->setTouchEnabled(show);
    if (show) panel_->setVisible(true);
    moving_ = true;
    const engine::Point target = show ? shownPosition_ : engine::Point(shownPosition_.x, -panelSize_.height);
    engine::Action* slide = engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, target),
        engine::CallFunc::create(this, show
                                           ? callfunc_selector(VarnEmotionPanel::_callbackShowEmotionPanel)
                                           : callfunc_selector(VarnEmotionPanel::_callbackHideEmotionPanel)));
    slide->setTag(kTagSlide);
    panel_->runAction(slide);
}

void VarnEmotionPanel::_callbackShowEmotionPanel() { moving_ = false; }

void VarnEmotionPanel::_callbackHideEmotionPanel() { moving_ = false; }

// Compares the height with the shown one, so it turns true only when a slide in has arrived.
bool VarnEmotionPanel::isShowEmotionPanel() const {
    return panel_ && panel_->getPositionY() == shownPosition_.y;
}

// The highlight links the steps of a touch: the beginning adds it, a cancel removes it, and the
// release acts only if it is there and green.
void VarnEmotionPanel::_onTouchEmotion(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* picture = dynamic_cast<engine::ui::ImageView*>(sender);
    if (!picture) return;
    switch (event) {
        case engine::ui::TOUCH_EVENT_BEGAN: {
            varn_game::removeOptionalChild(picture, kTagHighlight);
            engine::ui::ImageView* highlight = engine::ui::ImageView::create(
                pictureOf(picture->getName()), engine::ui::TextureResType::PLIST);
            if (!highlight) return;
            highlight->setName(picture->getName());
            highlight->setScale(kHighlightScale);
            highlight->setOpacity(kHighlightOpacity);
            // Records whether an emote was allowed when the touch began.
            highlight->setColor(coolingDown_ ? kCooling : kReady);
            const engine::Size size = picture->getContentSize();
            highlight->setPosition(size.width / 2, size.height / 2);
            picture->addChild(highlight, kZHighlight, kTagHighlight);
            return;
        }
        case engine::ui::TOUCH_EVENT_MOVED:
            return;
        case engine::ui::TOUCH_EVENT_CANCELED:
            varn_game::removeOptionalChild(picture, kTagHighlight);
            engine::log("_onTouchEmotion");
            return;
        case engine::ui::TOUCH_EVENT_ENDED:
            break;
    }
    engine::log("_onTouchEmotion");
    engine::Node* highlight = picture->getChildByTag(kTagHighlight);
    if (!highlight) return;
    // A touch that began during the cool-down stays red, even when the cool-down is over now.
    const bool ready = highlight->getColor() == kReady;
    // The colour was read first because the highlight may not outlive its removal.
    highlight->removeFromParent();
    if (!ready) return;
    const std::string name = picture->getName();
    hideEmotionPanel();
    _showEmotionWindow(pictureOf(name));
    // Sends the bare name, not the picture's path; without a link the emote is shown only here.
    if (link_) link_->addEmotionName(name);
}

void VarnEmotionPanel::_showEmotionWindow(const std::string& picture) {
    // No cloud means no sound and no cool-down either.
    if (!showEmotionCloud(1, picture)) return;
    coolingDown_ = true;
    playEmotionSound();
    if (!strip_) return;
    // Two pictures touched together can both be green, so a second emote may follow at once; the
    // first delay must not end the second's cool-down early.
    strip_->stopActionByTag(kTagCoolDown);
    engine::Action* delay = engine::Sequence::create(
        engine::DelayTime::create(kCoolDownSeconds),
        engine::CallFunc::create(this, callfunc_selector(VarnEmotionPanel::_callbackDelayEmotionPanel)));
    delay->setTag(kTagCoolDown);
    strip_->runAction(delay);
}

// Adds 0 or 1 to kEmote1, so the second emote sound must have the id right after it.
void VarnEmotionPanel::playEmotionSound() {
    VarnSoundPlayer::playSound(engine::PresentationRandom::next() % 2 + VarnSound::kEmote1);
}

// The opponent's emote: the cloud alone, without a sound or a cool-down for the player.
void VarnEmotionPanel::_showEmotionWindow2(const std::string& picture) { showEmotionCloud(2, picture); }

void VarnEmotionPanel::_callbackDelayEmotionPanel() { coolingDown_ = false; }
