/*
 * Builds the widget that explains one collection tile. create() gives it a fixed size but no
 * windows; setCardHint() then stores the tile and at once has _addPlaceHintWindow() collect and
 * place them.
 */
#include "ui/VarnBuilderCardHint.h"

#include <new>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "ui/VarnAbilityHintWindows.h"
#include "ui/VarnBuilderCardSprite.h"

namespace {

// Does not limit the layout: placeInPairs() works from the design width, so the right column lies
// beyond these 624.
constexpr engine::Size kHintSize{624, 1024};

}  // namespace

VarnBuilderCardHint::VarnBuilderCardHint() { engine::log("VarnBuilderCardHint()"); }

VarnBuilderCardHint::~VarnBuilderCardHint() { engine::log("~VarnBuilderCardHint()"); }

VarnBuilderCardHint* VarnBuilderCardHint::create() {
    return engine::finishCreate(new (std::nothrow) VarnBuilderCardHint(), [](VarnBuilderCardHint* hint) {
        if (!hint->init()) return false;
        hint->ignoreContentAdaptWithSize(false);
        hint->setSize(kHintSize);
        hint->setAnchorPoint(engine::Vec2::ZERO);
        return true;
    });
}

// The tile is read during this call, so it has to be valid now. Windows already added are not
// taken down, so one hint serves one tile.
void VarnBuilderCardHint::setCardHint(VarnBuilderCardSprite* tile) {
    m_cardSprite = tile;
    _addPlaceHintWindow();
}

// Without a tile the hint stays empty, as it does for a card with no abilities.
void VarnBuilderCardHint::_addPlaceHintWindow() {
    if (!m_cardSprite) {
        engine::log("VarnBuilderCardHint: no card tile to explain");
        return;
    }
    std::vector<VarnWindow*> windows;
    VarnAbilityHintWindows::appendAbilityWindows(*m_cardSprite, kVarnCardAbilities<VarnBuilderCardSprite>,
                                                 "VarnBuilderCardHint", m_cardSprite->getName().c_str(),
                                                 windows);
    engine::log("arrayHint->count() = %d", static_cast<int>(windows.size()));
    VarnAbilityHintWindows::placeInPairs(this, windows);
}
