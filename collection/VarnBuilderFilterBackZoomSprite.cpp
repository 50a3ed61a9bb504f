/*
 * Keeps a list of back names with an index into it and shows the backs as pictures. create fills
 * the list before it loads the first picture. A step moves the index before the slide starts, so
 * getCurrentCardZoomName gives the new back at once, even while the pictures still move, and a
 * flag refuses further steps until the slide is over.
 */
#include "collection/VarnBuilderFilterBackZoomSprite.h"

#include <algorithm>
#include <new>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kBackFolder = "images/cardbackzoom/";
constexpr const char* kZoomSuffix = "_zoom.png";

}  // namespace

VarnBuilderFilterBackZoomSprite::VarnBuilderFilterBackZoomSprite() {
    engine::log("VarnBuilderFilterBackZoomSprite()");
}

VarnBuilderFilterBackZoomSprite::~VarnBuilderFilterBackZoomSprite() {
    engine::log("~VarnBuilderFilterBackZoomSprite()");
}

VarnBuilderFilterBackZoomSprite* VarnBuilderFilterBackZoomSprite::create(const char* factionCode) {
    VarnBuilderFilterBackZoomSprite* chooser =
        engine::finishCreate(new (std::nothrow) VarnBuilderFilterBackZoomSprite(),
                             [](VarnBuilderFilterBackZoomSprite* made) { return made->init(); });
    if (!chooser) return nullptr;
    chooser->_loadBacks(factionCode ? factionCode : "");
    chooser->_showBack(chooser->getCurrentCardZoomName());
    return chooser;
}

void VarnBuilderFilterBackZoomSprite::_loadBacks(const char* factionCode) {
    // Serves both as the widget's name and as the key of the query: the code "UEF" gives
    // "Cardback_UEF".
    const std::string name = std::string("Cardback_") + factionCode;
    setName(name);
    VarnWorkingDB().loadBackCardForBuilderFilter(name, m_backs);
    if (m_backs.size() > static_cast<size_t>(kMaxBacks)) m_backs.resize(kMaxBacks);
    // The size is cast to int before the subtraction, so an empty list gives max(0, -1) = 0 and
    // not a huge number. With no back or just one, m_last is 0 and both steps refuse; a full list
    // of ten gives 9.
    m_last = std::max(0, static_cast<int>(m_backs.size()) - 1);
    m_current = 0;
}

// A faction without an owned back shows none: there is no picture to name.
void VarnBuilderFilterBackZoomSprite::_showBack(const std::string& backName) {
    if (backName.empty()) {
        engine::log("VarnBuilderFilterBackZoomSprite: no card back owned for %s", getName().c_str());
        return;
    }
    VarnArt::loadImage(this, kBackFolder + backName + kZoomSuffix);
}

// A name that is not in the list leaves the index where it was, and the next step counts from
// there.
void VarnBuilderFilterBackZoomSprite::setStartCardZoom(const std::string& backName) {
    _showBack(backName);
    auto found = std::find(m_backs.begin(), m_backs.end(), backName);
    if (found != m_backs.end()) m_current = static_cast<int>(found - m_backs.begin());
}

// The range test also covers the empty list, where index 0 has no entry.
std::string VarnBuilderFilterBackZoomSprite::getCurrentCardZoomName() const {
    return m_current < static_cast<int>(m_backs.size()) ? m_backs[static_cast<size_t>(m_current)]
                                                        : std::string();
}

// The list does not wrap round: with three backs m_last is 2, and a step from there is refused.
void VarnBuilderFilterBackZoomSprite::setNextCardZoom() {
    if (m_animating || m_current >= m_last) return;
    ++m_current;
    _slide(1);
}

void VarnBuilderFilterBackZoomSprite::setPreviousCardZoom() {
    if (m_animating || m_current <= 0) return;
    --m_current;
    _slide(-1);
}

// A copy slides on and fades out while the chooser slides in behind it from the other side.
void VarnBuilderFilterBackZoomSprite::_slide(int direction) {
    m_animating = true;
    const engine::Vec2 shift{kSlideShift * static_cast<float>(direction), 0};
    if (engine::Node* parent = getParent()) {
        auto* copy = engine::ui::ImageView::create();
        VarnArt::loadImage(copy, kBackFolder + getCurrentCardZoomName() + kZoomSuffix);
        copy->setPosition(getPosition());
        copy->setScale(getScale());
        copy->setAnchorPoint(getAnchorPoint());
        parent->addChild(copy, getLocalZOrder());
        // The copy removes itself, or each step would leave an invisible picture in the panel. It
        // is added without a tag, so looking up the chooser by tag still finds the chooser.
        copy->runAction(
            engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kSlideSeconds, shift),
                                                           engine::FadeOut::create(kSlideSeconds), nullptr),
                                     engine::RemoveSelf::create(true), nullptr));
    }
    _showBack(getCurrentCardZoomName());
    // Stepping on from x 600, the chooser jumps to 520 and MoveBy brings it back to 600. The move
    // is relative, so a second slide begun halfway would end in the wrong place; the flag is
    // therefore cleared only as the last action.
    setPositionX(getPositionX() - shift.x);
    setOpacity(0);
    runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(kSlideSeconds, shift),
                                                             engine::FadeIn::create(kSlideSeconds), nullptr),
                                       engine::CallFunc::create([this] { m_animating = false; }), nullptr));
}
