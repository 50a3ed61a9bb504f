// The lobby's requests as the game builds them, field by field, for the players of a test, and a
// look at the objects of a reply.
#pragma once

#include <string>
#include <vector>

#include "engine/network/JsonReader.h"
#include "tests/support/ServiceSigning.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {

struct Player {
    std::string name;
    std::string avatar;
    int rank;
    int language;
    std::string hash;
};

// A player with an avatar and a user hash of its own name.
Player player(const std::string& name, int rank = 1200, int language = 0);
// The post key as the lobby receives it.
std::string lobbyKey();

Form createForm(const Player& p, int backgroundTag);
Form deleteForm(const std::string& gameId, const Player& host);
Form joinForm(const Player& p, const std::string& gameId);
Form listForm(const std::string& gameId, const Player& p);
Form waitForm(const std::string& userHash, int version = signing::kGameVersion);

// The reply's objects; none when it is not JSON.
std::vector<engine::JsonObject> objectsOf(const std::string& body);
// 40 lowercase hexadecimal digits.
bool isGameHash(const std::string& text);

}  // namespace varn::test
