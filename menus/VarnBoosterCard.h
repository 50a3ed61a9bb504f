// One card of the booster scene's strip: the card's face with its faction frame, a gem with its
// command points, a badge counting the copies drawn, the rarity's glow for silver, gold and
// platinum, and an "error" mark for a unit whose size or nature is missing. It points at the
// catalogue's record (not owned; the catalogue outlives the scene). The widget's name is the card's
// identifier.
#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {
class TextAtlas;
}

class VarnCardData;

class VarnBoosterCard : public engine::ui::ImageView {
public:
    enum PartTag {
        kTagFrame = 3,
        kTagRate = 4,
        kTagNumber = 5,  // the number label inside the gem and the badge
        kTagCount = 6,
        kTagRarity = 8,
    };
    static constexpr const char* kErrorText = "error";

    // Autoreleased; null when the widget cannot be initialised or there is no record.
    static VarnBoosterCard* create(VarnCardData* cardData);
    ~VarnBoosterCard() override;

    VarnCardData* getCardData() const { return m_cardData; }
    void setCardData(VarnCardData* cardData) { m_cardData = cardData; }
    int getCardCount() const { return m_cardCount; }
    void setCardCount(int count);
    void addCardCount();
    engine::ui::TextAtlas* getCardCountLabel() const;
    // The tile, its parts and both numbers at that opacity; the rarity glow shows only at 255.
    void setOpacityCard(int opacity);

protected:
    VarnBoosterCard();

private:
    void _addParts();
    void _checkSubType();

    VarnCardData* m_cardData = nullptr;  // not owned
    int m_cardCount = 1;
};
