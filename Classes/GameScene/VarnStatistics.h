// The shared state of one running battle: phase, command points and their limits, hand sizes, the
// zoomed card, touch locks, the board and the markers of cards that just died. The battle scene owns
// it and hands the same pointer to the cards, the ability engines, the computer opponent and the
// online link; the rules that change it live with them. Cards are card nodes and the card array is
// the scene's; neither is owned here.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/Types.h"

namespace engine {
class Array;
class Node;
}  // namespace engine

class VarnSortInfo;
class VarnStatisticValue;

class VarnStatistics {
public:
    // Game phases.
    static constexpr int kPhaseBetweenRounds = 0;
    static constexpr int kPhaseTactics = 1;
    static constexpr int kPhaseAction = 2;

    // Indices of the per-side values; index 0 is not used.
    static constexpr int kValueCount = 5;
    static constexpr int kCommandPoints1 = 1;
    static constexpr int kCommandPoints2 = 2;
    static constexpr int kHandSize1 = 3;
    static constexpr int kHandSize2 = 4;

    VarnStatistics();
    virtual ~VarnStatistics();

    void setCardPutTag(int tag) { m_cardPutTag = tag; }
    int getCardPutTag() const { return m_cardPutTag; }
    // 0: no drop pending.
    void setCardPutArea(int area) { m_cardPutArea = area; }
    int getCardPutArea() const { return m_cardPutArea; }

    // A card coming into the zoom view plays the zoom sound.
    void setZoomCardId(engine::Node* card);
    engine::Node* getZoomCardId() const { return m_zoomCardId; }

    VarnSortInfo* getSortInfo() const { return m_sortInfo.get(); }

    void setLockTouchCard(bool lock) { m_lockTouchCard = lock; }
    bool getLockTouchCard() const { return m_lockTouchCard; }

    // Command points still free in the current tactics phase.
    void setCommandPoints1Limit(int points) { m_commandPoints1Limit = points; }
    int getCommandPoints1Limit() const { return m_commandPoints1Limit; }
    void setCommandPoints2Limit(int points) { m_commandPoints2Limit = points; }
    int getCommandPoints2Limit() const { return m_commandPoints2Limit; }

    // The value at index 0 to 4. Any other index is logged and gets a spare value reading 0, so a
    // bad index neither reads past the values nor hands out null.
    VarnStatisticValue* getPlaeyrCPH(int index);

    void setGamePhase(int phase) { m_gamePhase = phase; }
    int getGamePhase() const { return m_gamePhase; }

    void setArrayCards(engine::Array* cards) { m_arrayCards = cards; }
    engine::Array* getArrayCards() const { return m_arrayCards; }

    void setAppearCardDeadWithAura(bool appeared) { m_appearCardDeadWithAura = appeared; }
    bool getAppearCardDeadWithAura() const { return m_appearCardDeadWithAura; }
    void setAppearCardDeadDetector(bool appeared) { m_appearCardDeadDetector = appeared; }
    bool getAppearCardDeadDetector() const { return m_appearCardDeadDetector; }
    void setAppearCardDeadForGain(engine::Node* card) { m_appearCardDeadForGain = card; }
    engine::Node* getAppearCardDeadForGain() const { return m_appearCardDeadForGain; }
    void setAppearCardDeadExplosive(engine::Node* card) { m_appearCardDeadExplosive = card; }
    engine::Node* getAppearCardDeadExplosive() const { return m_appearCardDeadExplosive; }
    void setAppearCardDeadExplosiveValue(int damage) { m_appearCardDeadExplosiveValue = damage; }
    int getAppearCardDeadExplosiveValue() const { return m_appearCardDeadExplosiveValue; }

    void setTouch(bool touch) { m_touch = touch; }
    bool isTouch() const { return m_touch; }

    void setFireMotionPos(const engine::Point& point) { m_fireMotionPos = point; }
    engine::Point getFireMotionPos() const { return m_fireMotionPos; }

    // Each stores the flag and returns whether it changed.
    bool setPlayerDetectorPresent(bool present) {
        return std::exchange(m_playerDetectorPresent, present) != present;
    }
    bool isPlayerDetectorPresent() const { return m_playerDetectorPresent; }
    bool setOpponentDetectorPresent(bool present) {
        return std::exchange(m_opponentDetectorPresent, present) != present;
    }
    bool isOpponentDetectorPresent() const { return m_opponentDetectorPresent; }

    // True while the concede window stands in the running battle's dialog layer.
    bool isVisibleConcedeWindow() const;

private:
    int m_cardPutArea = 0;
    engine::Node* m_zoomCardId = nullptr;
    std::unique_ptr<VarnSortInfo> m_sortInfo;
    bool m_lockTouchCard = false;
    int m_commandPoints1Limit = 0;
    int m_commandPoints2Limit = 0;
    std::unique_ptr<VarnStatisticValue> m_plaeyrCPH[kValueCount];
    int m_gamePhase = kPhaseBetweenRounds;
    int m_cardPutTag = 0;
    engine::Array* m_arrayCards = nullptr;
    bool m_appearCardDeadWithAura = false;
    engine::Node* m_appearCardDeadForGain = nullptr;
    engine::Point m_fireMotionPos;
    bool m_appearCardDeadDetector = false;
    engine::Node* m_appearCardDeadExplosive = nullptr;
    int m_appearCardDeadExplosiveValue = 0;
    bool m_playerDetectorPresent = false;
    bool m_opponentDetectorPresent = false;
    bool m_touch = false;
    // Handed out for an index outside the values; reset to 0 on every such call.
    std::unique_ptr<VarnStatisticValue> m_spareValue;
};
