/*
 * Creates the board and the per-side values on construction and owns them, so the pointers it
 * hands out last only as long as this object. The concede window's state is not stored but looked
 * up by tag in the running scene on each call.
 */
#include "Classes/GameScene/VarnStatistics.h"

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatisticValue.h"
#include "data/VarnSoundId.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"

namespace {

// From the running scene to the battle's dialog layer: battle layer, layout root, dialog layer.
constexpr int kDialogLayerPath[] = {0, 0, 10030};
constexpr int kConcedeWindowTag = 10031;

}  // namespace

VarnStatistics::VarnStatistics() {
    engine::log("VarnStatistics()");
    m_sortInfo = std::make_unique<VarnSortInfo>();
    for (auto& value : m_plaeyrCPH) value = std::make_unique<VarnStatisticValue>();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
VarnStatistics::~VarnStatistics() { engine::log("~VarnStatistics()"); }

void VarnStatistics::setZoomCardId(engine::Node* card) {
    m_zoomCardId = card;
    if (card) VarnSoundPlayer::playSound(VarnSound::kCardZoom);
}

VarnStatisticValue* VarnStatistics::getPlaeyrCPH(int index) {
    if (index >= 0 && index < kValueCount) return m_plaeyrCPH[index].get();
    engine::log("VarnStatistics: no value %d", index);
    if (!m_spareValue) m_spareValue = std::make_unique<VarnStatisticValue>();
    // All bad indices share this one object, so the reset drops whatever an earlier caller wrote
    // into it.
    m_spareValue->setValue(0);
    return m_spareValue.get();
}

bool VarnStatistics::isVisibleConcedeWindow() const {
    engine::Node* node = engine::Director::getInstance()->getRunningScene();
    for (int tag : kDialogLayerPath) {
        // Checks the node before each step down; the last one found is checked in the return.
        if (!node) return false;
        node = node->getChildByTag(tag);
    }
    return node && engine::ui::seekWidgetByTag(node, kConcedeWindowTag) != nullptr;
}
