// Areas of the table: the board's record of the card, the face rule and the command points a card
// takes from its side's pool while it stands on that side's rows.
#include <algorithm>
#include <iterator>

#include "Classes/GameScene/VarnCard.h"
#include "Classes/GameScene/VarnSortInfo.h"
#include "Classes/GameScene/VarnStatistics.h"
#include "data/VarnCardData.h"
#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/platform/Log.h"
#include "ui/VarnCardArt.h"

namespace {

constexpr int kKnownAreas[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kFaceAreas[] = {2, 3, 4, 6, 7, 8, 9, 10};
constexpr int kTableRows[] = {2, 3, 6, 7, 8, 9};
// The rows whose cards count against each side's pool.
constexpr int kPlayerRows[] = {2, 6, 8};
constexpr int kOpponentRows[] = {3, 7, 9};

// The turn of the card when its face comes up or goes down.
constexpr float kTurnTime = 0.1f;
constexpr float kTurnAngleZ = 180;
constexpr float kTurnAngleX = 10;
constexpr float kFaceUpScaleX = -1;

template <size_t N>
bool contains(const int (&areas)[N], int area) {
    return std::find(std::begin(areas), std::end(areas), area) != std::end(areas);
}

// The second action row of a side counts as its first.
int poolArea(int area) {
    if (area == VarnCard::kAreaPlayerActions2) return VarnCard::kAreaPlayerActions1;
    if (area == VarnCard::kAreaOpponentActions2) return VarnCard::kAreaOpponentActions1;
    return area;
}

}  // namespace

bool VarnCard::isKnownArea(int area) { return contains(kKnownAreas, area); }

bool VarnCard::isNeedVisibleFace(int area) { return contains(kFaceAreas, area); }

bool VarnCard::isTableRow(int area) { return contains(kTableRows, area); }

bool VarnCard::isChangeArea(int from, int to) { return poolArea(from) != poolArea(to); }

void VarnCard::setArea(int area) {
    if (!isKnownArea(area)) {
        engine::log("VarnCard: no area %d for %s", area, m_cardData->getName());
        return;
    }
    if (m_statistics) {
        m_statistics->getSortInfo()->updateArea(area, this);
    } else {
        engine::log("VarnCard: %s has no battle state for area %d", m_cardData->getName(), area);
    }
    _setCardAuraVisible(isTableRow(area));
    if (isChangeArea(m_area, area) && m_area != kAreaNone) _changeCommandPoints(area);

    const bool faceShown = m_cardFace;
    m_area = area;
    const bool face = isNeedVisibleFace(area);
    if (m_cardData->getHealth() > 0) _setCardInfoVisible(face);
    if (face != faceShown) _turnFace(face);

    setCardUpdateStealth();
    _updateAnimationInvincible();
    _updateAnimationFlying();
}

void VarnCard::_changeCommandPoints(int to) {
    if (!m_statistics) return;
    const int points = m_cardData->getCommandPoints();
    if (m_cardData->isTypeAlly()) {
        const int delta = contains(kPlayerRows, to) ? -points : points;
        m_statistics->setCommandPoints1Limit(m_statistics->getCommandPoints1Limit() + delta);
    } else if (m_cardData->isTypeEnemy()) {
        const int delta = contains(kOpponentRows, to) ? -points : points;
        m_statistics->setCommandPoints2Limit(m_statistics->getCommandPoints2Limit() + delta);
    }
}

void VarnCard::_turnFace(bool face) {
    _setChildVisible(kTagFrame, face);
    const std::string picture = face ? VarnCardArt::facePicture(m_cardData->getName())
                                     : VarnCardArt::backPicture(m_cardData->getCardBack());
    if (!setSpriteFrame(picture)) engine::log("VarnCard: no picture %s", picture.c_str());
    m_cardFace = face;
    if (face) setScaleX(kFaceUpScaleX * m_restScale);
    runAction(engine::OrbitCamera::create(kTurnTime, 1, 0, 0, kTurnAngleZ, kTurnAngleX, 0));
}
