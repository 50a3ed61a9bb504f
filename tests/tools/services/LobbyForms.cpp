/*
 * Builds the form fields of the lobby's requests for made-up players and checks what comes back;
 * nothing is sent here. A test makes a Player once and hands it to the form builders, so the user
 * hash that created a game is also the one that lists or deletes it.
 */
#include "tests/tools/services/LobbyForms.h"

namespace varn::test {

// The hash depends on the name alone, so two calls with one name give the same user even when rank
// or language differ.
Player player(const std::string& name, int rank, int language) {
    return {name, "a_" + name, rank, language, signing::sha1("device of " + name)};
}

std::string lobbyKey() { return signing::sha1(ServicesTest::kPostKey); }

Form createForm(const Player& p, int backgroundTag) {
    return {{"action", "creategame"},
            {"postkey", lobbyKey()},
            {"username", p.name},
            {"avatarname", p.avatar},
            {"rank", std::to_string(p.rank)},
            {"backgroundtag", std::to_string(backgroundTag)},
            {"userhash", p.hash},
            {"languagetag", std::to_string(p.language)},
            {"ostag", "2"}};
}

Form deleteForm(const std::string& gameId, const Player& host) {
    return {{"action", "deletegame"}, {"postkey", lobbyKey()}, {"gameid", gameId}, {"userhash", host.hash}};
}

Form joinForm(const Player& p, const std::string& gameId) {
    return {{"action", "joingame"},
            {"postkey", lobbyKey()},
            {"username", p.name},
            {"avatarname", p.avatar},
            {"rank", std::to_string(p.rank)},
            {"userhash", p.hash},
            {"languagetag", std::to_string(p.language)},
            {"ostag", "2"},
            {"gameid", gameId}};
}

Form listForm(const std::string& gameId, const Player& p) {
    return {{"action", "getlistgames"}, {"postkey", lobbyKey()}, {"gameid", gameId}, {"userhash", p.hash}};
}

Form waitForm(const std::string& userHash, int version) {
    return {{"action", "getwaitgames"},
            {"postkey", lobbyKey()},
            {"version", std::to_string(version)},
            {"userhash", userHash}};
}

// A body that does not parse looks the same as an empty list, so callers can loop over the result
// without a check.
std::vector<engine::JsonObject> objectsOf(const std::string& body) {
    auto objects = engine::JsonReader::parse(body);
    return objects ? *objects : std::vector<engine::JsonObject>{};
}

bool isGameHash(const std::string& text) {
    return text.size() == 40 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace varn::test
