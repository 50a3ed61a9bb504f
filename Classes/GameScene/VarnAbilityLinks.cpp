/*
 * Brings one displayed value of a card in line with its record, so the record has to be changed
 * before the call.
 */
#include "Classes/GameScene/VarnAbilityLinks.h"

// The card must not be null.
void VarnAbilityLinks::showValue(VarnCard* card, enumVarnShownValue shown) {
    const VarnCardData& record = *card->getCardData();
    switch (shown) {
        case enumVarnShownValue::Attack:
            card->setCardAttack(record.getAttack());
            break;
        case enumVarnShownValue::Initiative:
            card->setCardInitiative(record.getInitiative());
            break;
        case enumVarnShownValue::CommandPoints:
            card->setCardCommandPoints(record.getCommandPoints());
            break;
        // Icons have no single value to set, so they are added afresh.
        case enumVarnShownValue::Icons:
            card->reAddAnimationsIcon();
            break;
        case enumVarnShownValue::Nothing:
            break;
    }
}
