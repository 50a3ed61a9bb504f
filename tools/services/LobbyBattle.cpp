// The lobby's battle messages: what the online battle links of the two players of a matched game
// send and ask for. Every reply ends with the object that carries the opponent's silence
// ("delayopponent", measured here) and, when there is one, the action the link is to take:
// "gameover" with "concedeopponent" once the opponent has conceded, "unschedule" once the sender's
// own game over is recorded, "clearthisstep" with the sender's last step the service holds.
#include <array>
#include <cinttypes>

#include "data/VarnBoardAreas.h"
#include "engine/platform/WallClock.h"
#include "tools/services/LobbyService.h"
#include "tools/services/ServicesLog.h"

namespace services {

namespace {

using Kind = LobbyService::FieldKind;
using Field = LobbyService::Field;

// The fields of each battle message after its action, in the order the link sends them.
constexpr Field kSetPackFields[] = {
    {"gameid", Kind::kInteger},
    {"gamehash", Kind::kGameHash},
    {"cardname", Kind::kNameList},
    {"cardback", Kind::kName},
    {"fractionfilter", Kind::kFractionFilter},
    {"usertag", Kind::kUserTag},
};
constexpr Field kGameFields[] = {
    {"gameid", Kind::kInteger}, {"gamehash", Kind::kGameHash}, {"usertag", Kind::kUserTag}};
constexpr Field kSetPositionFields[] = {
    {"gameid", Kind::kInteger},      {"gamehash", Kind::kGameHash},   {"gameround", Kind::kInteger},
    {"cardtag", Kind::kIntegerList}, {"areatag", Kind::kIntegerList}, {"cardtaginarea", Kind::kIntegerList},
    {"usertag", Kind::kUserTag},
};
constexpr Field kGetPositionFields[] = {{"gameid", Kind::kInteger},
                                        {"gamehash", Kind::kGameHash},
                                        {"gameround", Kind::kInteger},
                                        {"usertag", Kind::kUserTag}};
constexpr Field kSetStepFields[] = {
    {"gameid", Kind::kInteger},         {"gamehash", Kind::kGameHash},    {"cardactive", Kind::kIntegerList},
    {"cardtarget", Kind::kIntegerList}, {"gamestep", Kind::kIntegerList}, {"usertag", Kind::kUserTag},
};
constexpr Field kGetStepFields[] = {{"gameid", Kind::kInteger},
                                    {"gamehash", Kind::kGameHash},
                                    {"gamestep", Kind::kInteger},
                                    {"usertag", Kind::kUserTag}};
constexpr Field kEmotionFields[] = {{"gameid", Kind::kInteger},
                                    {"gamehash", Kind::kGameHash},
                                    {"emotionname", Kind::kName},
                                    {"usertag", Kind::kUserTag}};
constexpr Field kGameOverFields[] = {
    {"gameid", Kind::kInteger},  {"gamehash", Kind::kGameHash},   {"gamestep", Kind::kInteger},
    {"usertag", Kind::kUserTag}, {"winstatus", Kind::kWinStatus},
};

// Card tags as each side numbers them: its own cards, then the opponent's.
constexpr int64_t kOwnTagFirst = 20000;
constexpr int64_t kOwnTagLast = 29999;
constexpr int64_t kOpponentTagFirst = 30000;
constexpr int64_t kOpponentTagLast = 39999;
// Targets that are not cards: a concede, a pass, a card that starts acting.
constexpr int64_t kFirstSpecialTarget = -2;
constexpr int64_t kLastSpecialTarget = 0;
constexpr int64_t kTargetStartsActing = 0;
constexpr int kHostSide = 0;
constexpr int64_t kMaxRound = 10000;

constexpr const char* kWordConcede = "concede";

bool within(int64_t value, int64_t first, int64_t last) { return value >= first && value <= last; }

// Three ':'-joined lists of integers read side by side; nothing when their lengths differ.
using IntegerLists = std::array<std::vector<int64_t>, 3>;
std::optional<IntegerLists> parallelIntegers(const ServiceForm& form,
                                             const std::array<const char*, 3>& names) {
    IntegerLists lists;
    for (size_t i = 0; i < names.size(); ++i) {
        for (const auto& item : splitList(form.fieldOr(names[i])))
            lists[i].push_back(parseInt32(item).value_or(0));
        if (lists[i].size() != lists[0].size()) return std::nullopt;
    }
    return lists;
}

int64_t integer(const ServiceForm& form, const char* name) {
    return parseInt32(form.fieldOr(name)).value_or(0);
}

ServiceReply badValues(const char* lobby, const char* action, const char* why) {
    log("%s: %s rejected: %s", lobby, action, why);
    return ServiceReply::rejection(ServiceReply::kBadRequest, "badfield");
}

}  // namespace

std::optional<ServiceReply> LobbyService::_checkBattle(const char* action, const ServiceForm& form,
                                                       std::span<const Field> fields, BattleSender& sender) {
    if (auto rejected = _checkRequest(action, form, fields)) return rejected;
    const int64_t id = integer(form, "gameid");
    // A wrong hash and a game that is not matched read alike: nothing tells a stranger which.
    const std::optional<int> side = store_.matchedSide(id, form.fieldOr("gamehash"));
    if (!side) {
        log("%s: %s for game %" PRId64 " refused: no matched game with that hash", name(), action, id);
        return ServiceReply::rejection(ServiceReply::kForbidden, "badgame");
    }
    // Each side's hash speaks for that side alone: a message in the other side's name is forged.
    const int userTag = static_cast<int>(integer(form, "usertag"));
    if (*side != LobbyStore::kEitherSide && *side != userTag) {
        log("%s: %s for game %" PRId64 " refused: side %d speaks as side %d", name(), action, id, *side,
            userTag);
        return ServiceReply::rejection(ServiceReply::kForbidden, "badside");
    }
    const time_t now = engine::WallClock::now();
    sender.game = id;
    sender.side = userTag;
    store_.touchGame(id, now);
    sender.opponentDelay = battles_.noteSide(id, sender.side, now);
    return std::nullopt;
}

ServiceReply LobbyService::_battleReply(const BattleSender& sender, std::vector<ReplyObject> objects,
                                        ReplyObject action) {
    for (auto& emote : battles_.takeEmotes(sender.game, sender.side)) {
        objects.push_back({{"emotionname", std::move(emote)}});
    }
    ReplyObject last = {{"delayopponent", std::to_string(sender.opponentDelay)}};
    if (!battles_.gameOver(sender.game, sender.side).empty()) {
        // The sender's game is over: its link has nothing more to send.
        action = {{"action", "unschedule"}};
    } else if (battles_.gameOver(sender.game, 1 - sender.side) == kWordConcede) {
        action = {{"action", "gameover"}, {"value", "concedeopponent"}};
    }
    last.insert(last.end(), action.begin(), action.end());
    objects.push_back(std::move(last));
    return ServiceReply::json(objects);
}

const char* LobbyService::_packFault(const BattlePack&) const {
    // FIXME: refuse a pack the deck rules could not have built (not 30-60 cards, a card over its
    // copy limit, names outside the data layer's catalogue, factions that do not match its cards; a
    // draft deck sends no factions), with those rules moved down to data/ from the deck builder.
    return nullptr;
}

ServiceReply LobbyService::_setCardsPack(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("setcardspack", form, kSetPackFields, sender)) return *refused;
    BattlePack pack;
    const std::string names = form.fieldOr("cardname");
    if (!names.empty()) pack.cardNames = splitList(names);
    pack.cardBack = form.fieldOr("cardback");
    pack.fractionFilter = form.fieldOr("fractionfilter");
    if (const char* fault = _packFault(pack)) return badValues(name(), "setcardspack", fault);
    if (!battles_.setPack(sender.game, sender.side, pack)) {
        return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    }
    log("%s: setcardspack game %" PRId64 " side %d: %zu cards", name(), sender.game, sender.side,
        pack.cardNames.size());
    return _battleReply(sender, {});
}

ServiceReply LobbyService::_getCardsPack(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("getcardspack", form, kGameFields, sender)) return *refused;
    std::vector<ReplyObject> objects;
    // Nothing until the opponent's pack is in: the link asks again.
    if (auto pack = battles_.pack(sender.game, 1 - sender.side)) {
        for (const auto& cardName : pack->cardNames) objects.push_back({{"CardName", cardName}});
        objects.push_back({{"CardBack", pack->cardBack}, {"FractionFilter", pack->fractionFilter}});
    }
    return _battleReply(sender, std::move(objects));
}

ServiceReply LobbyService::_updateConnection(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("updateconnection", form, kGameFields, sender)) return *refused;
    return _battleReply(sender, {});
}

ServiceReply LobbyService::_setCardsPosition(const ServiceForm& form) {
    static constexpr const char* kAction = "setcardsposition";
    BattleSender sender;
    if (auto refused = _checkBattle(kAction, form, kSetPositionFields, sender)) return *refused;
    const int64_t round = integer(form, "gameround");
    const auto lists = parallelIntegers(form, {"cardtag", "areatag", "cardtaginarea"});
    if (!lists) return badValues(name(), kAction, "lists of unequal length");
    const auto& [tags, areas, places] = *lists;
    if (!within(round, 0, kMaxRound)) return badValues(name(), kAction, "round out of range");
    std::vector<BattlePosition> positions;
    for (size_t i = 0; i < tags.size(); ++i) {
        // The sender's own cards, as the sender numbers them.
        // The areas the receiving device takes: the sender's hand, its rows, or not placed yet.
        if (!within(tags[i], kOwnTagFirst, kOwnTagLast) ||
            !VarnBoardAreas::isSentArea(static_cast<int>(areas[i])) ||
            !within(places[i], 0, VarnBoardAreas::kMaxPlaceInArea)) {
            return badValues(name(), kAction, "a card, area or place out of range");
        }
        positions.push_back({tags[i], areas[i], places[i]});
    }
    if (!battles_.setPositions(sender.game, sender.side, round, positions)) {
        return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    }
    log("%s: setcardsposition game %" PRId64 " side %d round %" PRId64 ": %zu cards", name(), sender.game,
        sender.side, round, positions.size());
    return _battleReply(sender, {});
}

ServiceReply LobbyService::_getCardsPosition(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("getcardsposition", form, kGetPositionFields, sender)) return *refused;
    const int64_t round = integer(form, "gameround");
    std::vector<ReplyObject> objects;
    // Nothing of the round until the asking side has placed its own cards for it: a side must not
    // see where the other put its cards before it chooses where to put its own. Its link asks again.
    if (!battles_.hasPositions(sender.game, sender.side, round)) return _battleReply(sender, {});
    for (const auto& position : battles_.positions(sender.game, 1 - sender.side, round)) {
        objects.push_back({{"CardTag", std::to_string(position.cardTag)},
                           {"AreaTag", std::to_string(position.areaTag)},
                           {"CardTagInArea", std::to_string(position.placeInArea)}});
    }
    return _battleReply(sender, std::move(objects));
}

ServiceReply LobbyService::_setCardStep(const ServiceForm& form) {
    static constexpr const char* kAction = "setcardstep";
    BattleSender sender;
    if (auto refused = _checkBattle(kAction, form, kSetStepFields, sender)) return *refused;
    const auto lists = parallelIntegers(form, {"cardactive", "cardtarget", "gamestep"});
    if (!lists) return badValues(name(), kAction, "lists of unequal length");
    const auto& [actives, targets, numbers] = *lists;
    std::vector<BattleStep> steps;
    for (size_t i = 0; i < actives.size(); ++i) {
        // Sent in the receiver's numbering: the acting card is the sender's own, so the receiver's
        // opponent's; the target any card, or a concede, a pass or the start of a card's turn. The
        // host alone also names the first actor of an action phase, which may be the receiver's card.
        bool cardTarget = within(targets[i], kOwnTagFirst, kOpponentTagLast);
        bool firstActor = sender.side == kHostSide && targets[i] == kTargetStartsActing &&
                          within(actives[i], kOwnTagFirst, kOwnTagLast);
        if (numbers[i] < 0 || !(firstActor || within(actives[i], kOpponentTagFirst, kOpponentTagLast)) ||
            !(cardTarget || within(targets[i], kFirstSpecialTarget, kLastSpecialTarget))) {
            return badValues(name(), kAction, "a step number, card or target out of range");
        }
        steps.push_back({numbers[i], actives[i], targets[i]});
    }
    if (const size_t taken = _refereeSteps(sender, steps); taken < steps.size()) {
        log("%s: %s game %" PRId64 " side %d: step %" PRId64 " refused by the rules", name(), kAction,
            sender.game, sender.side, steps[taken].number);
        steps.resize(taken);
    }
    const BattleStore::StepsResult stored = battles_.addSteps(sender.game, sender.side, steps);
    // A step whose number another holds is refused, never confirmed: the peer would not see it. The
    // link counts the refusal as a failed reply and sends its steps again.
    if (stored.taken) return ServiceReply::rejection(ServiceReply::kConflict, "steptaken");
    ReplyObject action;
    // The link forgets its steps up to this one; the others it sends again.
    if (stored.lastInPlace >= 0)
        action = {{"action", "clearthisstep"}, {"value", std::to_string(stored.lastInPlace)}};
    return _battleReply(sender, {}, std::move(action));
}

size_t LobbyService::_refereeSteps(const BattleSender&, const std::vector<BattleStep>& steps) {
    // FIXME: apply the step to the battle's rules core and refuse what it refuses
    return steps.size();
}

ServiceReply LobbyService::_getCardStep(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("getcardstep", form, kGetStepFields, sender)) return *refused;
    std::vector<ReplyObject> objects;
    if (auto step = battles_.opponentStep(sender.game, sender.side, integer(form, "gamestep"))) {
        objects.push_back({{"CardActive", std::to_string(step->cardActive)},
                           {"CardTarget", std::to_string(step->cardTarget)}});
    }
    return _battleReply(sender, std::move(objects));
}

ServiceReply LobbyService::_setEmotion(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("setemotion", form, kEmotionFields, sender)) return *refused;
    if (!battles_.addEmote(sender.game, sender.side, form.fieldOr("emotionname"))) {
        return ServiceReply::rejection(ServiceReply::kServerError, "servererror");
    }
    return _battleReply(sender, {});
}

ServiceReply LobbyService::_setGameOver(const ServiceForm& form) {
    BattleSender sender;
    if (auto refused = _checkBattle("setgameover", form, kGameOverFields, sender)) return *refused;
    const std::string winStatus = form.fieldOr("winstatus");
    if (battles_.setGameOver(sender.game, sender.side, winStatus)) {
        log("%s: setgameover game %" PRId64 " side %d: %s", name(), sender.game, sender.side,
            winStatus.c_str());
    }
    return _battleReply(sender, {});
}

}  // namespace services
