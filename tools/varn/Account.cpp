/*
 * Turns scene changes and the game's log lines into short lines for a sink. A logged line is
 * matched against kRules, and its event adds to a side's tally, ends the round or ends the battle;
 * closeRound then tells the tallies and clears them. roundOpen_ links these calls: it is set once
 * there is something to tell, and without it closeRound does nothing, so the several paths that
 * call it do not tell one round twice.
 */
#include "tools/varn/Account.h"

#include <typeinfo>

#include "engine/base/TypeName.h"
#include "engine/nodes/Scene.h"

namespace varn::runner {
namespace {

// Card node tags: side 1 (the player, at the bottom) from 20000, side 2 from 30000.
constexpr int kFirstTagSide1 = 20000;
constexpr int kFirstTagSide2 = 30000;
constexpr int kTagsPerSide = 10000;

struct FriendlyName {
    std::string_view className;
    std::string_view name;
};
constexpr FriendlyName kFriendlyNames[] = {
    {"VarnStart", "start"},
    {"VarnMenu", "main menu"},
    {"VarnGame", "battle"},
    {"VarnDuel", "duel set-up"},
};

// Whether the line is the pattern with whole numbers where it says "%d" and any text where it ends
// in "%s"; the first number found goes to `first`.
bool matches(std::string_view pattern, std::string_view line, int& first) {
    bool haveFirst = false;
    size_t at = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        // At least one character must be left for "%s": a line that stops right before it does not
        // match.
        if (pattern.compare(p, 2, "%s") == 0) return at < line.size();
        if (pattern.compare(p, 2, "%d") == 0) {
            size_t start = at;
            if (at < line.size() && line[at] == '-') ++at;
            long long value = 0;
            size_t digits = at;
            // At most nine digits are read, which keeps the value within an int; a tenth is left
            // over and fails the match.
            for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits < 9; ++at)
                value = value * 10 + (line[at] - '0');
            if (at == digits) return false;
            if (!haveFirst) first = static_cast<int>(line[start] == '-' ? -value : value);
            haveFirst = true;
            ++p;
            continue;
        }
        if (at >= line.size() || line[at] != pattern[p]) return false;
        ++at;
    }
    return at == line.size();
}

}  // namespace

// The battle's lines that tell what a user sees happen; the units each side lost in a round are
// counted at its end (LostCounter), as the battle logs no death.
const Account::Rule Account::kRules[] = {
    {"VarnGame: card %d placed from area %d into area %d, round %d, %s", Event::kPlacement},
    {"VarnGame: card %d fires at card %d, round %d, %s", Event::kShot},
    {"VarnGame: no card can act, the round ends", Event::kRoundEnd},
    {"VarnGame: game over, win", Event::kPlayerWins},
    {"VarnGame: game over, lose", Event::kPlayerLoses},
};

// Without a counter the losses stay 0. The sink is called unchecked, so it has to be callable.
Account::Account(Sink sink, LostCounter countLost)
    : sink_(std::move(sink)), countLost_(std::move(countLost)) {}

std::string Account::sceneName(const engine::Scene& scene) {
    const auto& children = scene.getChildren();
    if (children.empty()) return "an empty scene";
    std::string className = engine::typeName(typeid(*children.front()));
    for (const FriendlyName& friendly : kFriendlyNames) {
        if (friendly.className == className) return std::string(friendly.name) + " (" + className + ")";
    }
    return className;
}

void Account::sceneEntered(const engine::Scene& scene) {
    // Comes before the reset, so that a round still open is told under its number in the battle
    // being left.
    closeRound();
    round_ = 0;
    battleOver_ = false;
    sink_("scene " + std::to_string(scene.getTag()) + ": " + sceneName(scene));
}

void Account::logged(std::string_view line) {
    for (const Rule& rule : kRules) {
        int cardTag = 0;
        if (matches(rule.pattern, line, cardTag)) {
            // The tag is the first number of the line, the card that acts: "card 20004 fires at
            // card 30002" counts a shot for side 1.
            _onEvent(rule.event, cardTag);
            return;
        }
    }
}

Account::SideTally* Account::_sideOf(int cardTag) {
    // The upper bound is exclusive: 29999 is still side 1 and 30000 is side 2. A tag outside both
    // ranges has no side.
    if (cardTag >= kFirstTagSide1 && cardTag < kFirstTagSide1 + kTagsPerSide) return &sides_[0];
    if (cardTag >= kFirstTagSide2 && cardTag < kFirstTagSide2 + kTagsPerSide) return &sides_[1];
    return nullptr;
}

// Adds one to the tally the member pointer picks. A card of no side neither counts nor opens a
// round.
void Account::_count(int cardTag, int SideTally::*count) {
    SideTally* side = _sideOf(cardTag);
    if (!side) return;
    roundOpen_ = true;
    ++(side->*count);
}

void Account::_onEvent(Event event, int cardTag) {
    switch (event) {
        case Event::kPlacement:
            return _count(cardTag, &SideTally::placed);
        case Event::kShot:
            return _count(cardTag, &SideTally::shots);
        case Event::kRoundEnd:
            // Set even when nothing was placed or shot, so that an idle round is numbered and told
            // too.
            roundOpen_ = true;
            if (countLost_) {
                const std::array<int, 2> lost = countLost_();
                for (size_t i = 0; i < sides_.size(); ++i) sides_[i].lost = lost[i];
            }
            return closeRound();
        case Event::kPlayerWins:
        case Event::kPlayerLoses:
            // Does nothing right after a round end. If a shot was logged since round 3 ended, it
            // tells round 4 first and the outcome says 4 rounds.
            closeRound();
            battleOver_ = true;
            sink_("game over after " + std::to_string(round_) + (round_ == 1 ? " round" : " rounds") +
                  ": side " + (event == Event::kPlayerWins ? "1 (the player)" : "2 (the opponent)") +
                  " wins");
            return;
    }
}

void Account::closeRound() {
    if (!roundOpen_) return;
    roundOpen_ = false;
    // Raised before the telling, so the first round is 1; the tallies are cleared only after it.
    ++round_;
    _tellRound();
    sides_ = {};
}

void Account::_tellRound() {
    std::string line = "round " + std::to_string(round_) + ":";
    for (size_t i = 0; i < sides_.size(); ++i) {
        const SideTally& side = sides_[i];
        line += (i ? "; side " : " side ") + std::to_string(i + 1) + " placed " +
                std::to_string(side.placed) + ", shot " + std::to_string(side.shots) + ", lost " +
                std::to_string(side.lost);
    }
    sink_(line);
}

}  // namespace varn::runner
