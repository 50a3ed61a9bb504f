// The explanation beside an enlarged card in the collection, the deck builder, the draft and the
// draft lobby: one icon window per ability the card has, in two columns at the left and right edges
// of the 1280 x 768 design screen, up to four rows from the top. The hint is an empty 624 x 1024
// widget anchored at its lower-left corner; its windows are its children. It reads the card tile it
// is given and does not own it.
#pragma once

#include "engine/ui/ImageView.h"
#include "ui/VarnAbilityHintWindows.h"

class VarnBuilderCardSprite;

class VarnBuilderCardHint : public engine::ui::ImageView {
public:
    // Four rows of two windows; abilities past these are left out (logged).
    static constexpr int kMaxWindows = VarnAbilityHintWindows::kMaxWindows;

    // Autoreleased and empty; null when the widget cannot be initialised.
    static VarnBuilderCardHint* create();
    ~VarnBuilderCardHint() override;

    void setCardHint(VarnBuilderCardSprite* tile);
    void _addPlaceHintWindow();

protected:
    VarnBuilderCardHint();

private:
    VarnBuilderCardSprite* m_cardSprite = nullptr;  // not owned
};
