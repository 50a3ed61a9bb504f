/*
 * Corrects a listed game that came from another player: checked() repairs a copy of it field by
 * field rather than rejecting the game, so a bad value costs that value and not the line. The name
 * goes through isShowableName, which walks it one UTF-8 character at a time with
 * showableCharacter; the avatar is looked up in the set the constructor fills.
 */
#include "online/VarnLobbyPeer.h"

#include <algorithm>

#include "data/VarnLineList.h"
#include "engine/platform/Log.h"

namespace {

// The length of the UTF-8 character at text[at], or 0 when it is broken or a control character.
size_t showableCharacter(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return 0;
    if (lead < 0x80) return 1;
    const size_t length = lead >= 0xf0 && lead <= 0xf4  ? 4
                          : lead >= 0xe0                ? 3
                          : lead >= 0xc2 && lead < 0xe0 ? 2
                                                        : 0;
    // The length is tested against the text before the loop reads ahead: a name ending in a lone
    // 0xc3 asks for two bytes, has one and gives 0.
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return 0;
    return length;
}

}  // namespace

VarnLobbyPeer::VarnLobbyPeer() {
    for (std::string& name : VarnLineList::readTag(kCryptoPathListAvatars)) avatars_.insert(std::move(name));
}

bool VarnLobbyPeer::isShowableName(const std::string& name) {
    // Bytes count here, not characters: 40 two-byte letters make 80 and fail. An empty name
    // passes.
    if (name.size() > kMaxNameBytes) return false;
    for (size_t at = 0; at < name.size();) {
        const size_t length = showableCharacter(name, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

varn_lobby::ListedGame VarnLobbyPeer::checked(varn_lobby::ListedGame game) const {
    if (!isShowableName(game.userName)) {
        engine::log("VarnLobbyPeer: game %d: a name that cannot be shown is left out", game.id);
        game.userName.clear();
    }
    if (!isKnownAvatar(game.avatarName)) {
        // An object that names no avatar gets the default without a log line.
        if (!game.avatarName.empty())
            engine::log("VarnLobbyPeer: game %d: unknown avatar, the default one instead", game.id);
        game.avatarName = kDefaultAvatar;
    }
    if (game.rank < kMinRank || game.rank > kMaxRank) {
        engine::log("VarnLobbyPeer: game %d: rank %d out of bounds", game.id, game.rank);
        game.rank = std::clamp(game.rank, kMinRank, kMaxRank);
    }
    // Tags 0 to 2 exist; 3 falls back to 0 instead of the nearest tag.
    if (game.backgroundTag < 0 || game.backgroundTag >= varn_lobby::kBackgroundTags) game.backgroundTag = 0;
    return game;
}
