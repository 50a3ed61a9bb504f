// The abilities that link cards to one another: auras, gains, inspires and triggers. The battle's
// scene runs them today (VarnCardAura, VarnCardGain, VarnCardInspire, VarnCardTrigger); these are the
// places the core's rules call them, each empty until the engine is ported onto the core's state.
#include "Classes/BattleCore/BattleCore.h"

namespace battle {

// FIXME: an enemy target's aura or gain cover takes the hit in its place: the covering card's tag.
int BattleCore::_coverOf(int, int targetTag) const { return targetTag; }

// FIXME: the card's triggers of the kind (acting card, damaged card) change the abilities their
// conditions name, read with the health the hit left.
void BattleCore::_triggers(int, int) {}

// FIXME: the inspire engine learns that the shooter made its move and inspires its neighbours.
void BattleCore::_inspireMadeMove(int) {}

// FIXME: every aura gives back what it gave the dying card, and the gains forget it.
void BattleCore::_forgetDeadLinks(int) {}

// FIXME: the life that gains gave in the tactics phase is taken back as the action phase opens.
void BattleCore::_takeBackGainedLife() {}

// FIXME: the card's aura is switched on and reaches its neighbours and lists.
void BattleCore::_setAuraActive(int) {}

}  // namespace battle
