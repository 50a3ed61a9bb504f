// The changes that an aura puts on each card it affects, and that a gain puts on its owner once per
// linked card. Both live in the record's aura counters (the setWithAura… family), so taking a change
// away gives back exactly what applying it took, bounds included. One table of the change values,
// read from the aura's or the gain's fields, walked in one fixed order.
#pragma once

class VarnCard;
class VarnCardData;

class VarnCardAuraChanges {
public:
    // Whose change values: the aura's (AuraChange…) or the gain's (GainChange…).
    enum class Values { Aura, Gain };
    // The growth runs from attack to victory points; the side rows (commander, explosive) follow it,
    // the gain's life-by-links check standing in between.
    enum class Rows { Growth, Side };

    // Applies (on) or removes (off) each non-zero change value of the source on the card. The side
    // rows turn the card toward the source's side. Without health, the health row is left out (a
    // card that dies keeps the health it dies with).
    static void setChanges(VarnCard* card, const VarnCardData& source, Values values, Rows rows, bool on,
                           bool health = true);
};
