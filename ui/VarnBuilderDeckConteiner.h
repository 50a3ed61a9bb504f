// A deck as the deck builder, the duel set-up, the online lobby and the draft show it: the deck's card
// back, its name on a plate, its number of cards (red while below a full deck of 30), a lock on a
// prebuilt deck and the row of faction lamps. Parts are children found by tag, placed from the centre
// of the container picture; the lamps are a plain node (tag 4), not a widget child.
#pragma once

#include "engine/ui/ImageView.h"

class VarnLampContainer;

class VarnBuilderDeckConteiner : public engine::ui::ImageView {
public:
    enum PartTag {
        kTagNamePlate = 0,
        kTagDeckName = 1,
        kTagCardBack = 2,
        kTagCardCount = 3,
        kTagLamps = 4,
        kTagLock = 5,
    };
    // A deck of fewer cards cannot be played; its count shows red.
    static constexpr int kFullDeck = 30;

    // Autoreleased, all six lamps lit; null when the widget cannot be initialised.
    static VarnBuilderDeckConteiner* create(const char* name, const char* cardBack, int count, bool isBase);
    ~VarnBuilderDeckConteiner() override;

    // Lights the lamps from the deck's stored faction flags; 0 leaves them as they are.
    void setDeckId(int deckId);
    void replaceCardBack(const char* cardBack);
    void setDeckName(const char* name);
    int getCardCount() const { return m_cardCount; }
    void setCardCount(int count);
    bool isBase() const { return m_isBase; }
    // The tile and all its parts; nothing when the tile already has that opacity.
    void setContainerOpacity(int opacity);
    VarnLampContainer* getLampContainer() const;

protected:
    VarnBuilderDeckConteiner();

private:
    void _addCardBack(const char* cardBack);
    void _addDeckName(const char* name);
    void _addCardCount(int count);
    void _addLampConteiner();
    void _addDeckBaseIcon();
    engine::ui::ImageView* _addPart(const std::string& picture, int tag, int z, const engine::Vec2& offset);
    engine::Vec2 _centre() const;

    int m_cardCount = 0;
    bool m_isBase = false;
};
