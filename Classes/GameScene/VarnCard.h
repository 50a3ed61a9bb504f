// One card in a battle: a sprite showing the card's face or its card back, with its value badges,
// faction frame, lights, cycling ability icon and status marks as children found by tag. It owns
// its own copy of the catalogue's record, so whatever the battle changes stays off the catalogue.
// The battle state is the battle scene's and only linked; the card registers itself on its board
// and reports its area changes and command points to it. The node is its own touch handler.
#pragma once

#include <functional>
#include <memory>

#include "data/VarnBoardAreas.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Sprite.h"
#include "engine/touch/EventListenerTouch.h"

namespace engine {
class Armature;
class Event;
class FiniteTimeAction;
class Label;
class Touch;
namespace ui {
class ScrollView;
}
}  // namespace engine

class VarnCardData;
class VarnStatistics;

class VarnCard : public engine::Sprite {
public:
    // Children of the card.
    enum ChildTag {
        kTagInitiative = 0,
        kTagCommandPoints = 1,
        kTagAttack = 2,
        kTagHealth = 3,
        kTagFrame = 4,
        kTagGreenLight = 5,
        kTagRedLight = 6,
        kTagGoldLight = 7,
        kTagBlackout = 8,
        kTagShadow = 9,
        kTagDeadIcon = 10,
        kTagAbilityIcon = 11,
        kTagPlayArrow = 12,
        kTagChangeCommander = 13,
        kTagTargetLighting = 14,
        kTagBlueAura = 16,
        kTagRedAura = 17,
        kTagNoTarget = 20,
        kTagStealth = 21,
        kTagDemoHand = 22,
        kTagAuraMark = 24,
        kTagGainMark = 25,
        kTagForceShieldHolder = 28,
        kTagPoisoned = 29,
        kTagBloodthirst = 30,
        kTagInvincible = 31,
        kTagFlying = 32,
        kTagArrowPoint = 35,
    };
    // Inside a badge: its number. Inside the ability icon: the force-shield count.
    static constexpr int kTagBadgeLabel = 1;
    static constexpr int kTagForceShieldCount = 27;

    // Areas of the table.
    static constexpr int kAreaNone = VarnBoardAreas::kNone;
    static constexpr int kAreaPlayerUnits = VarnBoardAreas::kUnits;
    static constexpr int kAreaOpponentUnits = VarnBoardAreas::kOpponentUnits;
    static constexpr int kAreaPlayerHand = VarnBoardAreas::kHand;
    static constexpr int kAreaOpponentHand = VarnBoardAreas::kOpponentHand;
    static constexpr int kAreaPlayerActions1 = VarnBoardAreas::kActions1;
    static constexpr int kAreaOpponentActions1 = VarnBoardAreas::kOpponentActions1;
    static constexpr int kAreaPlayerActions2 = VarnBoardAreas::kActions2;
    static constexpr int kAreaOpponentActions2 = VarnBoardAreas::kOpponentActions2;
    static constexpr int kAreaPlayerPack = VarnBoardAreas::kPack;
    static constexpr int kAreaOpponentPack = VarnBoardAreas::kOpponentPack;
    // prevArea of a card whose aura state was forced, so that it counts as newly put.
    static constexpr int kAreaAuraForced = 12;

    static constexpr int kRestZOrder = 10;
    static constexpr int kRaisedZOrder = 50;
    // Rows of more cards than this place the ability icon lower.
    static constexpr int kCrowdedArea = 8;

    // Autoreleased and face down in area 0; null when the sprite cannot be initialised. A name the
    // catalogue lacks is logged and the card keeps a default record.
    static VarnCard* create(const char* name, const char* cardBack);
    ~VarnCard() override;

    // The node itself with one more reference: a card is never duplicated.
    VarnCard* copy();

    void onEnter() override;
    void onExit() override;
    // Stopped actions end no animation: the counts of running ones go back to rest.
    void cleanup() override;

    // ----- battle state and record -----
    // Links the battle state and registers the card on its board; the board's new count.
    int setLinkStatistics(VarnStatistics* statistics);
    VarnStatistics* getStatistics() const { return m_statistics; }
    VarnCardData* getCardData() const { return m_cardData.get(); }

    // ----- areas (VarnCardAreas.cpp) -----
    int getArea() const { return m_area; }
    // Moves the card logically into an area: board, face, badges and command points; an unknown
    // code is logged and changes nothing.
    void setArea(int area);
    int getPrevArea() const { return m_prevArea; }
    void setPrevArea(int area) { m_prevArea = area; }
    bool isCardNewArea() const { return m_area != m_prevArea; }
    bool isCardFace() const { return m_cardFace; }
    static bool isKnownArea(int area);
    static bool isNeedVisibleFace(int area);
    static bool isTableRow(int area);
    // Whether a move between the areas changes a command-point pool's count of the card: 6 and 8,
    // and 7 and 9, are one area for it.
    static bool isChangeArea(int from, int to);

    // ----- state read by the battle -----
    bool isCardLockMove() const { return m_cardLockMove; }
    int getCardChanges() const { return m_cardChanges; }
    int getDamage() const { return m_damage; }
    bool isCardAffectedEnd() const { return m_cardAffectedEnd; }
    int getTouchState() const { return m_touchState; }
    int getRestZOrder() const { return m_restZOrder; }
    void setRestZOrder(int z) { m_restZOrder = z; }
    void setStartPosition(const engine::Point& position) { m_startPosition = position; }
    engine::Point getStartPosition() const { return m_startPosition; }
    // The home rectangle's lower-left corner.
    engine::Point getCardPosition() const;
    // The card's rectangle on the table around its anchor: its picture at the rest scale.
    engine::Rect rect() const;

    // The scale a card rests at. The battle lays its table out with its cards at kTableScale, so
    // that its rows hold their cards side by side; a card shown alone (the anatomy tutorial's) rests
    // at 1. Lifts and swells scale from it, and drops, rows and hit tests use the size at it.
    static constexpr float kTableScale = 0.38f;
    void setRestScale(float scale);
    float getRestScale() const { return m_restScale; }
    engine::Size getTableSize() const;
    bool isTouchEndThisCardPos(const engine::Point& point) const;
    // Another card of the battle is drawn over this one at the point: a touch or an aim there is
    // that card's.
    bool isCoveredAt(const engine::Point& point) const;
    void setVisibleForceField(bool visible) { m_visibleForceField = visible; }
    bool isVisibleForceField() const { return m_visibleForceField; }

    // ----- lights and turn state (VarnCardLights.cpp) -----
    void setAllLightOff();
    void setCardGreenLightEnable();
    void setCardShot(bool shot);
    bool isCardActive() const;
    void setCardEnemyTarget();
    void setCardAllyTarget();
    bool isCardTarget() const;
    // 0 no target lighting, 1 "Red_lighting", 2 "Yellow_lighting".
    int getCardTargetAnimateType() const;
    void setCardRaiseZOrder();
    void setCardUpdateZOrder();
    void setCardGlobalDisable(bool disabled);
    void setCardDisable(bool disabled);
    void setCardDisableWithSpashDamage(bool disabled);
    void setCardNoTarget(bool noTarget);
    void setCardDisableMoveHand();
    void setCardPassMove();
    // A changed aura state makes the battle look at the card again, as if it had just been put.
    void setCardAuraActive(bool active);
    void setAuraTempPresent(bool present);
    void setGainTempPresent(bool present);

    // ----- values (VarnCardValues.cpp) -----
    void reAddAnimationsIcon();

    // ----- animated value changes (VarnCardValueChanges.cpp) -----
    // Each animates its badge; the record takes the value, held within its bounds (initiative and
    // attack 0 to 100, command points 0 to 10), when the number changes at the midpoint. Off the
    // stage the value is stored at once. A fixed attack ignores setCardAttack.
    void setCardInitiative(int value);
    void setCardCommandPoints(int value);
    void setCardAttack(int value);
    // Re-show a value or the abilities the record restored to their start values.
    void setResetCardInitiative();
    void setResetCardAttack();
    void setResetCardAbility();
    // Green above the base, red below it, the colour given when equal.
    static engine::Color3B _getValueColor(int value, int base, const engine::Color3B& color);

    // ----- health and damage (VarnCardHealth.cpp) -----
    void setCardChangeHealth(int delta);
    void setCardHealHealth(int amount);
    void setRegenerationHealth();
    void setPoisonedHealth();
    void setBloodthirstHealth();
    void setResetChangeHealth();
    void setChangeHealthOnTacticalPhase();
    // A hit: the force shield takes it whole, else the health counts down one point per step and
    // the battle sees the final health when getCardChanges is back at 0. Zero or less does nothing.
    void setCardDamage(int damage);

    // ----- death and revival (VarnCardDeath.cpp) -----
    void setCardDead(bool dead);
    void setCardLive(int health);

    // ----- status armatures, arrow, demonstration hand (VarnCardAnimations.cpp) -----
    void removeChangeCommanderAnim();
    // The tutorial's hand on the card: not yet run, for the caller to chain.
    engine::FiniteTimeAction* addCardDemoHand();
    engine::FiniteTimeAction* setRemoveCardDemoHand();

    // ----- aiming arrow (VarnCardArrow.cpp), steered by the touch handlers -----
    // Builds the arrow from the card on its parent; nothing when it stands already or the card has
    // no parent.
    void _addArrowImage();
    // Points the arrow from the card to the touch; a touch on its origin keeps the last direction.
    void _setArrowTarget(const engine::Point& touch);
    void _removeArrowImage();
    engine::ui::ScrollView* _getArrowPanel() const;
    // The body swells towards its middle; scheduled every frame while the arrow shows.
    void updateArrowBodys(float dt);

    // ----- moves (VarnCardMoves.cpp) -----
    // The move to (target.x - offset, target.y - 0.1) with the shadow lifted out and the card
    // swelling, not yet run: it targets the card and its shadow, so it runs inside any sequence. The
    // shadow stays shown afterwards. A duration not above 0 lands at once.
    engine::FiniteTimeAction* getActionCardMoveWithShadow(float duration, const engine::Point& target,
                                                          int offset);
    // Shake, swell and shadow push of a hit of that strength; the card is locked in a move until
    // it ends. Below 1 nothing happens.
    void setBounce(int strength);
    // The shake's steps for a strength: 0 below 1, at most 20.
    static int _bounceSteps(int strength);

    // ----- overlays (VarnCardOverlays*.cpp) -----
    // The cover image on the card's parent.
    static constexpr int kTagCoverImage = 33;
    static constexpr int kZCoverImage = 100;
    void setCardUpdateStealth();
    // Both aura rings go and the record's aura is no longer present.
    void removeCardAura();
    // The face of the covering card glides onto this one in that time; nothing when none covers it.
    void addAuraGainCardCoverImage(float duration);
    // The card that takes hits for this one, or this card itself. A cover must still be one of the
    // battle's cards.
    VarnCard* getAuraGainCardCover();
    // 0 takes the hint away; attempt n >= 1 shows it 0.2 s after attempt n - 1's.
    void showNoTargetInfo(int attempt);
    // The table's force field ripples at the card; nothing below 1, in a hand or off the stage.
    void showForceField(int strength);

    // ----- drag and drop: touches (VarnCardTouches.cpp) and VarnCardDrag*.cpp -----
    // The lift's action: a tap stops it.
    static constexpr int kTagLiftAction = 34;
    // A touch that starts on the card lifts it (tactics phase) or holds it in place to aim (action
    // phase); a release before the lift has ended is a tap that asks for the zoom. One card is held
    // at a time; a touch cancelled by the platform sends the card home.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Puts the card into the table area under it when the drop rules allow it, else sends it home;
    // the put report follows at the end of the move. Nothing while a move of the card runs.
    void collideWithDesctop();
    // Sends a held card home; the finger's further moves and its release no longer carry it.
    void returnCardInPlace();
    // false while the card is held: as returnCardInPlace. Anything else does nothing.
    void setCardCardTouchEnable(bool enable);
    // Spreads the card to its slot across its area's panel and lays its badges out for the row.
    void setCorrectPosition();
    // The green zones where this hand card of the player may be played; off always clears them.
    void setHighlightArea(bool on);
    // The action row of the side (0 the player, 1 the opponent) that holds fewer cards; 8 + side on
    // a tie.
    int getPreferredRegionAction(int side) const;
    // Whether a drop may put the card into the area (node tag, card type, command points, survivor,
    // same-card limit).
    bool _isCanPutCardThisArea(int area) const;
    // Whether as many copies of the card as its record allows stand on its side's rows already.
    bool _isLimitMaxOnTable() const;

    // End of a drop or a return: the put report for the battle, the board position, rest.
    void _callbackMoveCollide();

    // Periods of the blinking, cycling and pulsing parts: 20 / initiative + base seconds, unbounded
    // (the part stands still) for an initiative of 0 or below.
    static float _periodFromInitiative(int initiative, float base);

protected:
    VarnCard();
    bool init() override;

private:
    // ----- creation (VarnCard.cpp) -----
    void _addPictureParts();
    void _addTargetLighting();
    // The child of that tag, or null when it is absent.
    engine::Node* _child(int tag) const;
    void _setChildVisible(int tag, bool visible);

    // ----- values (VarnCardValues.cpp) -----
    void _addCardInfo();
    void _addErrorKey();
    void _setCardInfoVisible(bool show);
    void _setBadgeNumber(int tag, int value);
    void _addAnimationsIcon();
    void _placeAnimationsIcon();

    // ----- animated value changes (VarnCardValueChanges.cpp) -----
    engine::Label* _badgeLabel(int tag) const;
    engine::Color3B _badgeColor(int tag) const;
    void _showBadgeValue(int tag, int value, const engine::Color3B& color);
    // Runs the badge's change with the store at its midpoint, counted in cardChanges.
    void _runBadgeChange(int tag, float restScale, std::function<void()> store);
    void _endCardChange();

    // ----- health and damage (VarnCardHealth.cpp) -----
    bool _isActionPhase() const;
    void _setAddHealth(int delta);
    void _callbackAddHealth(int delta);
    void _callbackCardDamage();

    // ----- death (VarnCardDeath.cpp) -----
    // Out of the auras, gains and duels of the battle.
    void _forgetDeadCard();
    void _addSoulParticles();

    // ----- areas (VarnCardAreas.cpp) -----
    // The pool of the card's side after a move into the area.
    void _changeCommandPoints(int to);
    void _turnFace(bool face);

    // ----- steps of the card animations (VarnCardAnimations.cpp) -----
    void _updateStatusAnimations();
    void _updateAnimationForceShield();
    void _updateAnimationPoisoned();
    void _updateAnimationBloodthirst();
    void _updateAnimationInvincible();
    void _updateChangeCommanderAnim();
    void _updateAnimationFlying();
    // A status armature at the card's centre, its first movement playing; null (logged) when the
    // armature is unknown.
    engine::Armature* _createStatusArmature(const char* name);
    // Creates the armature when it should be present and is not, removes it when it should not be.
    void _setStatusArmature(int tag, const char* name, int z, bool present);

    // ----- steps of the overlays (VarnCardOverlays*.cpp) -----
    void _addCardAura();
    void _setCardAuraVisible(bool show);
    void _updateAnimationStealth();
    bool _isStealthLook() const;
    // Optional overlays go quietly when they are not there.
    void _removeChildIfPresent(int tag);
    // The card that covers this one by gain or aura cover, or null.
    VarnCard* _findAuraGainCardCover();

    // ----- drag and drop: touches (VarnCardTouches.cpp) and VarnCardDrag*.cpp -----
    // A table panel in the battle layer's space: hands by their lower-left corner and the size of
    // their panel widget, rows around their centre; found is false when the layout lacks it.
    struct TablePanel {
        bool found = false;
        engine::Rect bounds;
    };
    void _registerTouch();
    // Also ends a hold: a card taken off the stage mid-drag leaves no zones or arrow behind.
    void _unregisterTouch();
    // The play arrow shows on a hand card of the player while it can be played.
    void _updateGreenCardArrow();
    void _callbackMoveTouchBegan();
    // End of a row-layout move.
    void _callbackMove2();
    // Whether the finger carries the card (tactics phase, not the opponent's card), or only holds it.
    bool _isCarriedByFinger() const;
    bool _isTouchAllowedByBattle() const;
    // Whether another card of the battle is held: a second finger takes no second card.
    bool _isAnotherCardHeld() const;
    // The hold is over: arrow, red light and zones go.
    void _endHold();
    // The move back to the given point with the shadow in and the scale back, then the put report.
    void _runSettleMove(const engine::Point& target);
    void _layoutBadges(bool compact);
    // The table node of the running battle, or null.
    engine::Node* _getTableNode() const;
    TablePanel _getTablePanel(int tag) const;
    // The row panel that holds the area (2, 3, 6-9), else not found.
    TablePanel _getRowPanel(int area) const;
    // The drop point in a row or a hand for the card's current position.
    engine::Point _getRowDropPoint(int area, const engine::Rect& row) const;
    engine::Point _getHandDropPoint(const engine::Rect& hand, float offsetY) const;
    // A touch location in design coordinates.
    static engine::Point _getTouchPoint(const engine::Touch* touch);
    // A scale to factor times the rest scale, the card still facing the way it faces now.
    engine::FiniteTimeAction* _scaleFromRest(float seconds, float factor) const;

    VarnStatistics* m_statistics = nullptr;
    engine::Point m_startPosition;
    int m_area = kAreaNone;
    int m_prevArea = kAreaNone;
    bool m_cardLockMove = false;
    bool m_cardFace = false;
    int m_restZOrder = kRestZOrder;
    float m_restScale = 1;
    std::unique_ptr<VarnCardData> m_cardData;
    bool m_cardAffectedEnd = true;
    int m_damage = 0;
    bool m_visibleForceField = false;
    int m_cardChanges = 0;
    int m_touchState = 1;
    bool m_touchCancelled = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
};
