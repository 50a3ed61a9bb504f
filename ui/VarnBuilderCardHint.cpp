#include "ui/VarnBuilderCardHint.h"

#include <new>
#include <string>
#include <vector>

#include "data/VarnLocalized.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"
#include "ui/VarnBuilderCardSprite.h"
#include "ui/VarnTextFormat.h"
#include "ui/VarnWindow.h"

namespace {

using Tile = VarnBuilderCardSprite;

constexpr engine::Size kHintSize{624, 1024};
constexpr engine::Size kWindowSize{310, 170};
constexpr float kDesignWidth = 1280;
constexpr float kTop = 758;
constexpr float kLeftX = 10;
constexpr float kRightMargin = 40;

// One ability a card may have. value gives its number (a flag counts as 1); the texts of an ability
// with a number are formats of it.
struct Ability {
    int (*value)(const Tile&);
    const char* text;
    const char* title;
    const char* icon;
    bool formatted;
};

// In the order the windows are made.
constexpr Ability kAbilities[] = {
    {[](const Tile& t) { return t.getTypeRegeneration(); }, "CHWT_regeneration", "CHWN_regeneration",
     "abil_regeneration", true},
    {[](const Tile& t) { return int{t.isTypeStealth()}; }, "CHWT_stealth", "CHWN_stealth", "abil_stealth",
     false},
    {[](const Tile& t) { return int{t.isTypeDetector()}; }, "CHWT_detector", "CHWN_detector", "abil_detector",
     false},
    {[](const Tile& t) { return int{t.isTypeFlying()}; }, "CHWT_flying", "CHWN_flying", "abil_flying", false},
    {[](const Tile& t) { return int{t.isTargetFlying()}; }, "CHWT_antiair", "CHWN_antiair", "abil_antiair",
     false},
    {[](const Tile& t) { return int{t.isTypeInvincible()}; }, "CHWT_invincible", "CHWN_invincible",
     "abil_invincible", false},
    {[](const Tile& t) { return int{t.isTypeResistance()}; }, "CHWT_resistance", "CHWN_resistance",
     "abil_resistance", false},
    {[](const Tile& t) { return int{t.isTypeBloodthirst()}; }, "CHWT_bloodthirst", "CHWN_bloodthirst",
     "abil_bloodthirst", false},
    {[](const Tile& t) { return int{t.isTypeCounterAttack()}; }, "CHWT_counterattack", "CHWN_counterattack",
     "abil_counterattack", false},
    {[](const Tile& t) { return int{t.isTypeStun()}; }, "CHWT_stun", "CHWN_stun", "abil_stun", false},
    {[](const Tile& t) { return t.getTypeMultiAttack(); }, "CHWT_multiattack", "CHWN_multiattack",
     "abil_multiattack", true},
    {[](const Tile& t) { return t.getTypeSplashDamage(); }, "CHWT_splashdamage", "CHWN_splashdamage",
     "abil_splashdamage", true},
    {[](const Tile& t) { return t.getTypePoison(); }, "CHWT_poison", "CHWN_poison", "abil_poison", true},
    {[](const Tile& t) { return t.getTypeDeathStrike(); }, "CHWT_deathstrike", "CHWN_deathstrike",
     "abil_deathstrike", true},
    {[](const Tile& t) { return t.getTypeForceShield(); }, "CHWT_forceshield", "CHWN_forceshield",
     "abil_forceshield", true},
    {[](const Tile& t) { return t.getTypeHeal(); }, "CHWT_heal", "CHWN_heal", "abil_heal", true},
    {[](const Tile& t) { return t.getTypeSurvivability(); }, "CHWT_survivability", "CHWN_survivability",
     "abil_survivability", true},
    {[](const Tile& t) { return int{t.isAuraCover()}; }, "CHWT_cover", "CHWN_cover", "abil_auracover", false},
    {[](const Tile& t) { return int{t.isGainCover()}; }, "CHWT_protected", "CHWN_protected", "abil_gaincover",
     false},
    {[](const Tile& t) { return t.getTypeExplosive(); }, "CHWT_explosive", "CHWN_explosive", "abil_explosive",
     true},
};

std::string localized(const Ability& ability, const char* key, int value) {
    std::string text = VarnLocalized::getString(key);
    return ability.formatted ? VarnTextFormat::format(text, {value}) : text;
}

// The lower edge of row `row` of `rows` windows of height h: the rows hang from the top, spaced by
// whole fractions of the screen's usable height.
float rowY(int row, int rows, float h) {
    constexpr int kUsable = static_cast<int>(kTop);
    float drop = 0;
    if (rows <= 2) {
        drop = static_cast<float>((row + 1) * (kUsable / (rows + 2)));
    } else if (rows == 3) {
        drop = static_cast<float>((row + 1) * (kUsable / 4)) - 94.5f;
    } else {
        drop = static_cast<float>(row * (kUsable / rows));
    }
    return kTop - h - drop;
}

}  // namespace

VarnBuilderCardHint::VarnBuilderCardHint() { engine::log("VarnBuilderCardHint()"); }

VarnBuilderCardHint::~VarnBuilderCardHint() { engine::log("~VarnBuilderCardHint()"); }

VarnBuilderCardHint* VarnBuilderCardHint::create() {
    return engine::finishCreate(new (std::nothrow) VarnBuilderCardHint(), [](VarnBuilderCardHint* hint) {
        if (!hint->init()) return false;
        hint->ignoreContentAdaptWithSize(false);
        hint->setSize(kHintSize);
        hint->setAnchorPoint(engine::Vec2::ZERO);
        return true;
    });
}

void VarnBuilderCardHint::setCardHint(VarnBuilderCardSprite* tile) {
    m_cardSprite = tile;
    _addPlaceHintWindow();
}

void VarnBuilderCardHint::_addPlaceHintWindow() {
    if (!m_cardSprite) {
        engine::log("VarnBuilderCardHint: no card tile to explain");
        return;
    }
    std::vector<VarnWindow*> windows;
    for (const Ability& ability : kAbilities) {
        const int value = ability.value(*m_cardSprite);
        if (value == 0) continue;
        if (static_cast<int>(windows.size()) == kMaxWindows) {
            engine::log("VarnBuilderCardHint: no room for \"%s\" of \"%s\", left out", ability.title,
                        m_cardSprite->getName().c_str());
            continue;
        }
        VarnWindow* window = VarnWindow::create();
        if (!window) continue;
        const std::string text = localized(ability, ability.text, value);
        const std::string title = localized(ability, ability.title, value);
        window->initWindowWithIcon(text.c_str(), title.c_str(), ability.icon, kWindowSize);
        windows.push_back(window);
    }
    const int count = static_cast<int>(windows.size());
    engine::log("arrayHint->count() = %d", count);
    const int rows = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        VarnWindow* window = windows[i];
        const engine::Size& size = window->getContentSize();
        const float x = i % 2 == 0 ? kLeftX : kDesignWidth - (size.width + kRightMargin);
        window->setAnchorPoint(engine::Vec2::ZERO);
        window->setPosition(x, rowY(i / 2, rows, size.height));
        addChild(window);
    }
}
