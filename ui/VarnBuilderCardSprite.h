// The small card picture of the collection, the deck builder, the draft and the draft lobby: the
// card's face with its faction frame, a gem with its command points, a badge with its copies, green
// and red drag highlights, a lifting shadow, an "error" mark for a badly typed card and the draft's
// tutorial hand. At creation it caches every value those screens ask of a card, so they sort, filter,
// count and explain a card by asking the tile alone. It builds, but never runs, the actions that
// lift, drop and fly it; the screen runs them.
//
// The parts are widget children found by tag, so a clone carries them. Their places are given from
// the centre of the face picture. A card the catalogue does not hold still makes a tile: default
// values and the "error" mark, so a bad deck row shows up instead of taking the screen down.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {
class TextAtlas;
}

class VarnCardData;

class VarnBuilderCardSprite : public engine::ui::ImageView {
public:
    enum PartTag {
        kTagGreenLight = 0,
        kTagRedLight = 1,
        kTagFrame = 3,
        kTagRate = 4,
        kTagNumber = 5,  // the number label inside the gem and the badge
        kTagCount = 6,
        kTagShadow = 7,
        kTagDemoHand = 36,
        kTagDemoHandShadow = 37,  // a child of the shadow
    };
    static constexpr const char* kErrorText = "error";
    // Where the shadow lies under a lifted tile, from the face's centre.
    static constexpr engine::Vec2 kShadowLifted{35, -35};

    // Autoreleased; null when the widget cannot be initialised.
    static VarnBuilderCardSprite* create(const char* name, int count);
    // A tile without picture, parts or values, for cloneCard.
    static VarnBuilderCardSprite* createForClone();
    ~VarnBuilderCardSprite() override;

    // Caches the values of the catalogue's record of the card (defaults when there is none).
    void setNameData(const char* name);
    // Same widget properties and parts, same cached values; autoreleased.
    VarnBuilderCardSprite* cloneCard();

    // Copies: the only values whose setters redraw (the badge).
    int getCardCount() const { return m_values.cardCount; }
    void setCardCount(int count);
    void addCardCount();
    engine::ui::TextAtlas* getCardCountLabel() const;
    void setCardCountVisible(bool visible);

    // Highlights for drag and drop.
    bool isTouchCardNormal() const;
    void setTouchCardNormal();
    void setTouchCardError();
    void setTouchCardOff();

    // Cached card values. The setters store and redraw nothing (the gem keeps its number).
    int getInitiative() const { return m_values.initiative; }
    void setInitiative(int value) { m_values.initiative = value; }
    int getCommandPoints() const { return m_values.commandPoints; }
    void setCommandPoints(int value) { m_values.commandPoints = value; }
    int getViktoryPoints() const { return m_values.victoryPoints; }
    void setViktoryPoints(int value) { m_values.victoryPoints = value; }
    int getMaxInDeck() const { return m_values.maxInDeck; }
    void setMaxInDeck(int value) { m_values.maxInDeck = value; }
    int getAttack() const { return m_values.attack; }
    void setAttack(int value) { m_values.attack = value; }
    int getHealth() const { return m_values.health; }
    void setHealth(int value) { m_values.health = value; }
    int getRarity() const { return m_values.rarity; }
    engine::Color3B getRarityColor() const;
    const char* getCardName() const { return m_values.cardName.c_str(); }
    int getCardType() const { return m_values.cardType; }
    const char* getCardText() const { return m_values.cardText.c_str(); }
    const char* getCardFraction() const { return m_values.fraction.c_str(); }
    engine::Vec2 getCardStartMovePos() const { return m_values.startMovePos; }
    void setCardStartMovePos(const engine::Vec2& position) { m_values.startMovePos = position; }

    bool isTypeLight() const { return m_values.light; }
    bool isTypeHeavy() const { return m_values.heavy; }
    bool isTypeOrganic() const { return m_values.organic; }
    bool isTypeMechanical() const { return m_values.mechanical; }
    bool isTypeCybernetic() const { return m_values.cybernetic; }
    int getTypeRegeneration() const { return m_values.regeneration; }
    bool isTypeStealth() const { return m_values.stealth; }
    bool isTypeDetector() const { return m_values.detector; }
    bool isTypeFlying() const { return m_values.flying; }
    bool isTargetFlying() const { return m_values.antiAir; }
    bool isTypeInvincible() const { return m_values.invincible; }
    bool isTypeResistance() const { return m_values.resistance; }
    bool isTypeBloodthirst() const { return m_values.bloodthirst; }
    bool isTypeCounterAttack() const { return m_values.counterAttack; }
    bool isTypeStun() const { return m_values.stun; }
    int getTypeMultiAttack() const { return m_values.multiAttack; }
    int getTypeSplashDamage() const { return m_values.splashDamage; }
    int getTypePoison() const { return m_values.poison; }
    int getTypeDeathStrike() const { return m_values.deathStrike; }
    int getTypeForceShield() const { return m_values.forceShield; }
    int getTypeHeal() const { return m_values.heal; }
    int getTypeSurvivability() const { return m_values.survivability; }
    bool isAuraCover() const { return m_values.auraCover; }
    bool isGainCover() const { return m_values.gainCover; }
    int getTypeExplosive() const { return m_values.explosive; }

    // Actions for the screen to run. Lifting (or dropping) adds the shadow on first use and records
    // the tile's position then as its start-move position.
    engine::ActionInterval* getActionChangeCard(bool lift, float duration);
    engine::ActionInterval* getActionCardMoveWithShadow(float duration, const engine::Vec2& target,
                                                        int xOffset);
    engine::ActionInterval* addCardDemoHand();
    engine::ActionInterval* setRemoveCardDemoHand();

    void _callbackCardDemoHand();
    void _callbackRemoveCardDemoHand();

protected:
    VarnBuilderCardSprite();

    // Building steps, shared with the collection's own tile. _buildTile makes an initialised, empty
    // tile the card's: face, name, values, parts and copies.
    void _buildTile(const char* name, int count);
    void _loadCardDataFromResource(const char* name);
    void _copyCardProperties(VarnBuilderCardSprite* other);
    void _addCardFrame();
    void _addGreenLight();
    void _addRedLight();
    void _addCardSpriteRate();
    void _addCardSpriteCount();
    void _checkSubType();
    void _addCardShadow();

private:
    struct CardValues {
        int cardCount = 0;
        int initiative = 0;
        int commandPoints = 0;
        int victoryPoints = 0;
        int maxInDeck = 0;
        int attack = 0;
        int health = 0;
        int rarity = 0;
        std::string cardName;
        int cardType = 0;
        std::string cardText;
        std::string fraction;
        engine::Vec2 startMovePos;
        bool light = false, heavy = false, organic = false, mechanical = false, cybernetic = false;
        int regeneration = 0;
        bool stealth = false, detector = false, flying = false, antiAir = false, invincible = false;
        bool resistance = false, bloodthirst = false, counterAttack = false, stun = false;
        int multiAttack = 0, splashDamage = 0, poison = 0, deathStrike = 0, forceShield = 0, heal = 0;
        int survivability = 0;
        bool auraCover = false, gainCover = false;
        int explosive = 0;
        // False when the catalogue held no record: the tile shows the "error" mark.
        bool inCatalogue = true;
    };

    void _fillFrom(const VarnCardData& card);
    // A picture part centred at offset from the face's centre, added under parent.
    engine::ui::ImageView* _addPart(engine::Node* parent, const std::string& picture, int tag, int z,
                                    const engine::Vec2& offset);
    void _addNumberLabel(engine::ui::ImageView* picture, int value);
    // The centre of the face in the tile's own space.
    engine::Vec2 _centre() const;
    engine::ui::ImageView* _shadow() const;

    CardValues m_values;
};
