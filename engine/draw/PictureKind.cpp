/*
 * Sorts a picture name into a kind by searching its lower-case form for the parts in a rule table,
 * then finds that kind's colours in a second table. A name no rule matches is an icon.
 */
#include "engine/draw/PictureKind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct KindRule {
    std::string_view part;  // lower case, found anywhere in the name
    PictureKind kind;
};

// The first rule whose part the name holds wins: "cardback" is a card, not a background.
constexpr KindRule kRules[] = {
    {"card", PictureKind::CARD},
    {"button", PictureKind::BUTTON},
    {"btn", PictureKind::BUTTON},
    {"bckgrnd", PictureKind::BACKGROUND},
    {"background", PictureKind::BACKGROUND},
    {"substrate", PictureKind::BACKGROUND},
    {"bg", PictureKind::BACKGROUND},
    {"panel", PictureKind::BACKGROUND},
    {"logo", PictureKind::BACKGROUND},
};

struct KindLook {
    PictureKind kind;
    Color3B fill;
    Color3B frame;
};

constexpr KindLook kLooks[] = {
    {PictureKind::CARD, {52, 84, 140}, {150, 190, 255}},
    {PictureKind::BUTTON, {170, 110, 20}, {255, 215, 120}},
    {PictureKind::BACKGROUND, {34, 44, 38}, {90, 120, 100}},
    {PictureKind::ICON, {120, 50, 120}, {235, 160, 235}},
};

// A kind without an entry gets the last look, so the icon's must stay at the end of kLooks.
const KindLook& lookOf(PictureKind kind) {
    for (const KindLook& look : kLooks) {
        if (look.kind == kind) return look;
    }
    return kLooks[std::size(kLooks) - 1];
}

}  // namespace

// "Menu_BG.png" is lowered to "menu_bg.png" and matches "bg", so it is a background. The unsigned
// char parameter matters because std::tolower is undefined for negative values, which bytes
// outside ASCII may be.
PictureKind pictureKindOf(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KindRule& rule : kRules) {
        if (lower.find(rule.part) != std::string::npos) return rule.kind;
    }
    return PictureKind::ICON;
}

Color3B placeholderFill(PictureKind kind) { return lookOf(kind).fill; }
Color3B placeholderFrame(PictureKind kind) { return lookOf(kind).frame; }

}  // namespace engine
