// The explanation beside a zoomed card: one small icon window per ability or state the card has, in
// rows. In battle it is given the card node and first lists the cards whose aura or gain acts on the
// card, in a column of up to four rows beside the zoom; given a bare card record (the booster
// opening) it lists the record's abilities only, in rows of two at the screen's edges. The widget is
// an empty 624 x 1024 image widget anchored at its lower-left corner; its windows are its children.
// It neither owns the card nor the record, and reads them only while it is filled.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ImageView.h"

class VarnCard;
class VarnCardData;
class VarnWindow;

class VarnCardHint : public engine::ui::ImageView {
public:
    // Room for the influence list's text; names past it are left out (logged).
    static constexpr size_t kInfluenceBytes = 1000;

    // Autoreleased and empty; null when the widget cannot be initialised.
    static VarnCardHint* create();
    ~VarnCardHint() override;

    // Each call adds a further set of windows: a caller fills a widget once. A null card or record
    // is logged and adds nothing.
    void setCardHint(VarnCard* card);
    void setCardHint(VarnCardData* cardData);

    VarnCard* getCard() const { return m_card; }
    VarnCardData* getCardData() const { return m_cardData; }

    // The display names of the battle's cards whose aura acts on the card, in the battle's card
    // order, then those of the cards in its gain list, each followed by ", ". A gain card that is no
    // longer among the battle's cards is left out (logged).
    std::string _getInfluenceList() const;
    void _setPlaceHintWindowGameMode(const std::vector<VarnWindow*>& windows);
    void _setPlaceHintWindowOtherMode(const std::vector<VarnWindow*>& windows);

protected:
    VarnCardHint();

private:
    void _addPlaceHintWindow();
    std::vector<VarnWindow*> _createHintWindows() const;

    VarnCard* m_card = nullptr;          // not owned; null for a bare record
    VarnCardData* m_cardData = nullptr;  // not owned
};
