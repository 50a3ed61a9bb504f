// The shop's surplus-card sale: when the shop opens, the copies of the collection above each card's
// maximum per deck are counted; when they are worth anything a side panel slides in offering them
// for a fixed sum, and one touch sells them all.
#include <bit>
#include <string>

#include "Classes/GameEffects/VarnSoundPlayer.h"
#include "data/VarnAllCardData.h"
#include "data/VarnLocalized.h"
#include "data/VarnSoundId.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "menus/VarnShop.h"
#include "menus/VarnSurplusCards.h"
#include "online/VarnSendRequestStatistic.h"
#include "store/VarnWorkingDB.h"
#include "ui/VarnScreenControls.h"

namespace {

constexpr const char* kPanelName = "Panel_ShopLeft";
constexpr const char* kCountsPanel = "ImageViewExcessivePanel";
constexpr const char* kCostLabel = "LabelBMFontCost";
constexpr const char* kSellButton = "ButtonSell";
constexpr const char* kCreditsLabel = "LabelBMFontCreditsValue";
// Bronze, silver, gold and platinum surplus in the counts panel.
constexpr int kCountTags[] = {1, 2, 3, 4};

// Pairs a label of the panel with the key of its localized text.
struct PanelText {
    const char* name;
    const char* key;
};
constexpr PanelText kPanelTexts[] = {{"LabelBMFontExcessive", "PS_excessiveCard"},
                                     {"LabelBMFontSell", "PS_sellAllFor"}};

constexpr float kPanelDelay = 1;
constexpr float kPanelMoveSeconds = 0.2f;
constexpr float kSellDelay = 0.2f;
constexpr float kPanelStaySeconds = 4;

// Mixed into the guard so that a scanner changing the value alone cannot match it by chance.
constexpr uint32_t kSaleGuardMask = 0x3c5aa569u;

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::TextBase*>(node)) label->setText(text);
}

}  // namespace

// Value and guard must change together, so changes go through here. An offer of 120 is 0x78 and
// gives the guard 0x3c5aa511.
void VarnShop::_setSaleValue(int value) {
    m_saleValue = value;
    m_saleValueGuard = std::bit_cast<uint32_t>(value) ^ kSaleGuardMask;
}

// False until _setSaleValue has run once: value and guard both start at 0, while 0 mixed with the
// mask is the mask itself. The opening count sets them before the sell button gets its listener.
bool VarnShop::_isSaleValueIntact() const {
    return (std::bit_cast<uint32_t>(m_saleValue) ^ kSaleGuardMask) == m_saleValueGuard;
}

void VarnShop::_checkExcessiveCardInCollection() {
    const VarnSurplusCards surplus = VarnSurplusCards::count(VarnWorkingDB().loadDeckCardForCollection(),
                                                             *VarnAllCardData::sharedAllCardData());
    _setSaleValue(surplus.saleValue());
    // With nothing to sell the panel stays where the layout put it and the button gets no listener
    // from here.
    if (m_saleValue == 0) return;
    engine::ui::Widget* panel = _getWidget(kTagSurplusNode, kPanelName);
    if (!panel) return;
    if (engine::ui::Widget* sell = _getWidget(kTagSurplusNode, kSellButton)) {
        sell->setTouchEnabled(true);
        sell->addTouchEventListener(this, toucheventselector(VarnShop::_onTouchSellButton));
    }
    for (const PanelText& text : kPanelTexts)
        setText(_getWidget(kTagSurplusNode, text.name), VarnLocalized::getString(text.key));
    // Copied into a plain array because _setSurplusLabels takes a reference to exactly four ints.
    const int perRarity[4] = {surplus.perRarity[0], surplus.perRarity[1], surplus.perRarity[2],
                              surplus.perRarity[3]};
    _setSurplusLabels(perRarity, m_saleValue);
    // The panel waits one second, then moves right by its own width. The move is relative, so the
    // layout decides where it starts.
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelDelay),
        engine::MoveBy::create(kPanelMoveSeconds, engine::Vec2(panel->getContentSize().width, 0)), nullptr));
}

void VarnShop::_setSurplusLabels(const int (&perRarity)[4], int value) {
    engine::ui::Widget* counts = _getWidget(kTagSurplusNode, kCountsPanel);
    for (size_t rarity = 0; rarity < std::size(kCountTags); ++rarity)
        setText(counts ? counts->getChildByTag(kCountTags[rarity]) : nullptr,
                std::to_string(perRarity[rarity]));
    setText(_getWidget(kTagSurplusNode, kCostLabel), std::to_string(value));
}

void VarnShop::_onTouchSellButton(engine::Ref* sender, engine::ui::TouchEventType event) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || m_leaving) return;
    if (event == engine::ui::TOUCH_EVENT_BEGAN) VarnSoundPlayer::playSound(VarnSound::kButton);
    if (event != engine::ui::TOUCH_EVENT_ENDED) return;
    // The panel sells once per visit.
    button->setTouchEnabled(false);
    button->setEnabled(false);
    engine::ui::Widget* panel = _getWidget(kTagSurplusNode, kPanelName);
    if (!panel) return;
    // The sale is a step of the panel's own action, 0.2 s after the touch; if the action is
    // stopped before that, nothing is sold. The panel then stays 4 s to show the result and moves
    // back by the width it came in, whether or not the sale went through.
    panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSellDelay),
        engine::CallFunc::create(this, callfunc_selector(VarnShop::_callbackSellExcessiveCard)),
        engine::DelayTime::create(kPanelStaySeconds),
        engine::MoveBy::create(kPanelMoveSeconds, engine::Vec2(-panel->getContentSize().width, 0)), nullptr));
}

void VarnShop::_callbackSellExcessiveCard() {
    // The cut-back follows the collection as it is now; the price is the one offered at opening.
    const VarnSurplusCards surplus = VarnSurplusCards::count(VarnWorkingDB().loadDeckCardForCollection(),
                                                             *VarnAllCardData::sharedAllCardData());
    // Checked before the data base step, because m_saleValue is the sum paid out. On a mismatch
    // the figure is reported, no cards are taken and no credits are given.
    if (!_isSaleValueIntact()) {
        engine::log("VarnShop: sale value changed in memory");
        VarnSendRequestStatistic::sharedSendRequestStatistic()->sendRequestBreak(kBreakIdSaleValue,
                                                                                 std::to_string(m_saleValue));
        return;
    }
    // Cards and payment go to the data base in one call. When it fails, the labels and m_credits
    // keep their values.
    if (!VarnWorkingDB().sellCardsFromReserv(surplus.cutBack, m_saleValue)) {
        engine::log("VarnShop: the surplus cards were not sold");
        return;
    }
    engine::log("VarnShop: surplus sold for %d credits", m_saleValue);
    int raiting = 0;
    // Read back instead of adding the sale value, so that m_credits equals the stored figure; _buy
    // refuses a purchase when the two differ.
    VarnWorkingDB().loadPlayerSetting(m_credits, raiting);
    engine::ui::Widget* counts = _getWidget(kTagSurplusNode, kCountsPanel);
    // The counts and the cost go to 0 while the panel is still in view, and the shop's credits
    // label takes the new total.
    for (const int tag : kCountTags) _changeScaleLabel(counts ? counts->getChildByTag(tag) : nullptr, 0);
    _changeScaleLabel(_getWidget(kTagSurplusNode, kCostLabel), 0);
    _changeScaleLabel(_getWidget(kTagCenterNode, kCreditsLabel), m_credits);
}
