/*
 * Builds the explanation windows for one card and adds them to the widget as children. Both
 * setCardHint calls store their subject and go on to _addPlaceHintWindow, which first has
 * _createHintWindows make the windows in display order and then places them. Whether m_card is set
 * decides two things: if the influence list is asked for, and which of the two placements is used.
 */
#include "Classes/GameScene/VarnCardHint.h"

#include <algorithm>
#include <new>

#include "Classes/GameScene/VarnCard.h"
#include "data/VarnCardData.h"
#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "ui/VarnAbilityHintWindows.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

constexpr engine::Size kHintSize{624, 1024};
constexpr const char* kOwner = "VarnCardHint";

// The text takes the list of names as its one format argument.
constexpr VarnAbilityText kInfluence{"CHWT_getinfluence", "CHWN_getinfluence", "abil_null", false};

// What a record tells beyond the abilities the collection's tiles know, after them.
constexpr VarnAbilityRow<VarnCardData> kRecordAbilities[] = {
    {[](const VarnCardData& c) { return int{c.isTypePreserve()}; },
     {"CHWT_preserve", "CHWN_preserve", "abil_preserve", false}},
    {[](const VarnCardData& c) { return int{c.isTypeUntargetable()}; },
     {"CHWT_untargetable", "CHWN_untargetable", "abil_untargetable", false}},
    // A state of the card in play, not an ability.
    {[](const VarnCardData& c) { return c.getPoisoned(); },
     {"CHWT_poisoned", "CHWN_poisoned", "stat_poisoned", true}},
};

// The battle's column of rows beside the zoom: a second window of a row stands to the first's right.
constexpr int kGameRows = 4;
// Midway between 0 and 320, the positions of the two columns, so a row's only window stands
// centred.
constexpr float kGameSingleX = 160;
constexpr int kGameRowWidth = 640;

}  // namespace

VarnCardHint::VarnCardHint() { engine::log("VarnCardHint()"); }

VarnCardHint::~VarnCardHint() { engine::log("~VarnCardHint()"); }

// The nothrow new gives null instead of throwing when memory runs out, and finishCreate receives
// that null.
VarnCardHint* VarnCardHint::create() {
    return engine::finishCreate(new (std::nothrow) VarnCardHint(), [](VarnCardHint* hint) {
        if (!hint->init()) return false;
        hint->ignoreContentAdaptWithSize(false);
        hint->setSize(kHintSize);
        hint->setAnchorPoint(engine::Vec2::ZERO);
        return true;
    });
}

void VarnCardHint::setCardHint(VarnCard* card) {
    if (!card || !card->getCardData()) {
        engine::log("VarnCardHint: no card to explain");
        return;
    }
    m_card = card;
    m_cardData = card->getCardData();
    _addPlaceHintWindow();
}

void VarnCardHint::setCardHint(VarnCardData* cardData) {
    if (!cardData) {
        engine::log("VarnCardHint: no card to explain");
        return;
    }
    // Clears a card left from an earlier call; otherwise the record would be explained with that
    // card's influences and placed as in battle.
    m_card = nullptr;
    m_cardData = cardData;
    _addPlaceHintWindow();
}

void VarnCardHint::_addPlaceHintWindow() {
    const std::vector<VarnWindow*> windows = _createHintWindows();
    engine::log("arrayHint->count() = %d", static_cast<int>(windows.size()));
    if (m_card) {
        _setPlaceHintWindowGameMode(windows);
    } else {
        _setPlaceHintWindowOtherMode(windows);
    }
}

// The order of the list is the order of placement: influences first, then the abilities shared
// with the collection, then the record's own rows. An empty influence list makes no window, and a
// window that could not be created is left out.
std::vector<VarnWindow*> VarnCardHint::_createHintWindows() const {
    std::vector<VarnWindow*> windows;
    if (m_card) {
        const std::string list = _getInfluenceList();
        if (!list.empty()) {
            const std::string text =
                VarnTextFormat::format(VarnLocalized::getString(kInfluence.text), {list});
            if (VarnWindow* window = VarnAbilityHintWindows::createWindow(
                    text, VarnLocalized::getString(kInfluence.title), kInfluence.icon)) {
                windows.push_back(window);
            }
        }
    }
    const VarnCardData& record = *m_cardData;
    VarnAbilityHintWindows::appendAbilityWindows(record, kVarnCardAbilities<VarnCardData>, kOwner,
                                                 record.getName(), windows);
    VarnAbilityHintWindows::appendAbilityWindows(record, kRecordAbilities, kOwner, record.getName(), windows);
    return windows;
}

// Fills the first column from index 0 to 3, then the second. With six windows, 0 and 4 share row 0
// at x 0 and 320, 1 and 5 share row 1 likewise, and 2 and 3 stand alone at 160. Windows past
// kMaxWindows are not added.
void VarnCardHint::_setPlaceHintWindowGameMode(const std::vector<VarnWindow*>& windows) {
    const int count = std::min(static_cast<int>(windows.size()), VarnAbilityHintWindows::kMaxWindows);
    if (count == 0) return;
    const int rows = std::min(count, kGameRows);
    const float h = windows.front()->getContentSize().height;
    for (int i = 0; i < count; ++i) {
        const int row = i % kGameRows;
        const int column = i / kGameRows;
        // Asks whether the row's partner in the second column exists: with six windows, row 1 has
        // index 5, but row 2 would need index 6.
        const int inRow = row + kGameRows < count ? 2 : 1;
        const float x = inRow == 1 ? kGameSingleX : static_cast<float>(column * (kGameRowWidth / inRow));
        VarnWindow* window = windows[i];
        window->setAnchorPoint(engine::Vec2::ZERO);
        window->setPosition(x, VarnAbilityHintWindows::rowY(row, rows, h));
        addChild(window);
    }
}

// Used for a bare record; the shared helper adds the windows to this widget.
void VarnCardHint::_setPlaceHintWindowOtherMode(const std::vector<VarnWindow*>& windows) {
    VarnAbilityHintWindows::placeInPairs(this, windows);
}
