// The ability windows that explain a card beside its enlarged view, shared by the collection's hint
// (which reads a card tile) and the battle's hint (which reads a card record): the table of abilities
// with their texts and icons, the making of one icon window per present ability, and the rows the
// windows hang in from the top of the 1280 x 768 design screen. The tile and the record answer the
// same questions under the same names, so one table serves both. Windows are autoreleased; the
// caller adds the ones it keeps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

class VarnWindow;

// What one ability's window says: localised keys, the icon under "icon/", and whether the texts are
// formats of the ability's number.
struct VarnAbilityText {
    const char* text;
    const char* title;
    const char* icon;
    bool formatted;
};

// An ability as a card of type Card tells it: its number, a flag counting as 1, 0 when absent.
template <class Card>
struct VarnAbilityRow {
    int (*value)(const Card&);
    VarnAbilityText hint;
};

// The abilities a card tile and a card record both tell, in the order their windows are made.
template <class Card>
inline constexpr VarnAbilityRow<Card> kVarnCardAbilities[] = {
    {[](const Card& c) { return c.getTypeRegeneration(); },
     {"CHWT_regeneration", "CHWN_regeneration", "abil_regeneration", true}},
    {[](const Card& c) { return int{c.isTypeStealth()}; },
     {"CHWT_stealth", "CHWN_stealth", "abil_stealth", false}},
    {[](const Card& c) { return int{c.isTypeDetector()}; },
     {"CHWT_detector", "CHWN_detector", "abil_detector", false}},
    {[](const Card& c) { return int{c.isTypeFlying()}; },
     {"CHWT_flying", "CHWN_flying", "abil_flying", false}},
    {[](const Card& c) { return int{c.isTargetFlying()}; },
     {"CHWT_antiair", "CHWN_antiair", "abil_antiair", false}},
    {[](const Card& c) { return int{c.isTypeInvincible()}; },
     {"CHWT_invincible", "CHWN_invincible", "abil_invincible", false}},
    {[](const Card& c) { return int{c.isTypeResistance()}; },
     {"CHWT_resistance", "CHWN_resistance", "abil_resistance", false}},
    {[](const Card& c) { return int{c.isTypeBloodthirst()}; },
     {"CHWT_bloodthirst", "CHWN_bloodthirst", "abil_bloodthirst", false}},
    {[](const Card& c) { return int{c.isTypeCounterAttack()}; },
     {"CHWT_counterattack", "CHWN_counterattack", "abil_counterattack", false}},
    {[](const Card& c) { return int{c.isTypeStun()}; }, {"CHWT_stun", "CHWN_stun", "abil_stun", false}},
    {[](const Card& c) { return c.getTypeMultiAttack(); },
     {"CHWT_multiattack", "CHWN_multiattack", "abil_multiattack", true}},
    {[](const Card& c) { return c.getTypeSplashDamage(); },
     {"CHWT_splashdamage", "CHWN_splashdamage", "abil_splashdamage", true}},
    {[](const Card& c) { return c.getTypePoison(); }, {"CHWT_poison", "CHWN_poison", "abil_poison", true}},
    {[](const Card& c) { return c.getTypeDeathStrike(); },
     {"CHWT_deathstrike", "CHWN_deathstrike", "abil_deathstrike", true}},
    {[](const Card& c) { return c.getTypeForceShield(); },
     {"CHWT_forceshield", "CHWN_forceshield", "abil_forceshield", true}},
    {[](const Card& c) { return c.getTypeHeal(); }, {"CHWT_heal", "CHWN_heal", "abil_heal", true}},
    {[](const Card& c) { return c.getTypeSurvivability(); },
     {"CHWT_survivability", "CHWN_survivability", "abil_survivability", true}},
    {[](const Card& c) { return int{c.isAuraCover()}; },
     {"CHWT_cover", "CHWN_cover", "abil_auracover", false}},
    {[](const Card& c) { return int{c.isGainCover()}; },
     {"CHWT_protected", "CHWN_protected", "abil_gaincover", false}},
    {[](const Card& c) { return c.getTypeExplosive(); },
     {"CHWT_explosive", "CHWN_explosive", "abil_explosive", true}},
};

class VarnAbilityHintWindows {
public:
    // Four rows of two: what the screen beside an enlarged card holds.
    static constexpr int kMaxWindows = 8;
    static constexpr engine::Size kWindowSize{310, 170};

    // An icon window with the given texts; null when it cannot be made.
    static VarnWindow* createWindow(const std::string& text, const std::string& title, const char* icon);
    // The window of an ability whose number is value, its texts localised and, for an ability with a
    // number, formatted with it.
    static VarnWindow* createAbilityWindow(const VarnAbilityText& ability, int value);

    // Appends one window per ability present on the card while there is room; an ability past the
    // room is logged ("owner: no room for ...") and left out.
    template <class Card, size_t N>
    static void appendAbilityWindows(const Card& card, const VarnAbilityRow<Card> (&rows)[N],
                                     const char* owner, const char* cardName,
                                     std::vector<VarnWindow*>& windows) {
        for (const VarnAbilityRow<Card>& row : rows) {
            const int value = row.value(card);
            if (value == 0 || !_hasRoom(windows, owner, row.hint, cardName)) continue;
            if (VarnWindow* window = createAbilityWindow(row.hint, value)) windows.push_back(window);
        }
    }

    // The lower edge of row `row` (from 0) of `rows` rows of windows of height h: the rows hang from
    // the top, spaced by whole fractions of the screen's usable height.
    static float rowY(int row, int rows, float h);
    // Rows of two, the first window of a row at the screen's left edge and the second at its right,
    // around the enlarged card in the middle; the windows become children of parent in list order.
    static void placeInPairs(engine::Node* parent, const std::vector<VarnWindow*>& windows);

    static bool _hasRoom(const std::vector<VarnWindow*>& windows, const char* owner,
                         const VarnAbilityText& ability, const char* cardName);
};
