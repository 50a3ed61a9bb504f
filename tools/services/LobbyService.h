// "/multv2/api.php": the lobby where two players meet for an online battle. creategame opens a
// game, getlistgames lists the waiting games (and shows its host the opponent and the game hash
// once somebody joined), joingame joins one, deletegame withdraws a waiting one; getwaitgames
// counts the waiting games for the main menu. Every request carries the SHA-1 of the lobby post
// key. The online and the draft lobby are two instances over the same tables, one for both when
// their hosts share a path. The battle messages of a matched game join the action table, their
// handlers in a file of their own (LobbyBattle.cpp): they carry no key, only the game's id and
// hash, which the two players alone hold, and the side that sends them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/services/BattleStore.h"
#include "tools/services/LobbySettings.h"
#include "tools/services/LobbyStore.h"
#include "tools/services/Service.h"
#include "tools/services/Sqlite.h"

namespace services {

class LobbyService : public Service {
public:
    static constexpr const char* kPath = "/multv2/api.php";

    // The services for the configured online and draft lobby hosts.
    static std::vector<std::unique_ptr<LobbyService>> forHosts(SqliteDatabase& db, const std::string& postKey,
                                                               const LobbySettings& settings);

    LobbyService(SqliteDatabase& db, std::string pathPrefix, std::string name, std::string postKey,
                 const LobbySettings& settings);

    bool createSchema();

    const char* path() const override { return path_.c_str(); }
    const char* name() const override { return name_.c_str(); }
    bool handles(std::string_view action) const override;
    ServiceReply handle(std::string_view action, const ServiceForm& form) override;

    // What a field of a request must hold.
    enum class FieldKind {
        kPostKey,
        kText,
        kInteger,
        kBackgroundTag,
        kUserHash,
        kUserHashOrEmpty,
        // The battle messages' own.
        kGameHash,
        kUserTag,
        kName,
        kNameList,
        kFractionFilter,
        kIntegerList,
        kWinStatus,
    };
    struct Field {
        const char* name;
        FieldKind kind;
    };

private:
    ServiceReply _createGame(const ServiceForm& form);
    ServiceReply _deleteGame(const ServiceForm& form);
    ServiceReply _joinGame(const ServiceForm& form);
    ServiceReply _getListGames(const ServiceForm& form);
    ServiceReply _getWaitGames(const ServiceForm& form);

    // The battle messages of the two players of a matched game (LobbyBattle.cpp).
    ServiceReply _setCardsPack(const ServiceForm& form);
    ServiceReply _getCardsPack(const ServiceForm& form);
    ServiceReply _updateConnection(const ServiceForm& form);
    ServiceReply _setCardsPosition(const ServiceForm& form);
    ServiceReply _getCardsPosition(const ServiceForm& form);
    ServiceReply _setCardStep(const ServiceForm& form);
    ServiceReply _getCardStep(const ServiceForm& form);
    ServiceReply _setEmotion(const ServiceForm& form);
    ServiceReply _setGameOver(const ServiceForm& form);

    // The sender of a battle message: its game and side.
    struct BattleSender {
        int64_t game = 0;
        int side = 0;
        // Seconds the other side has been silent.
        int64_t opponentDelay = 0;
    };
    // The checks of _checkRequest, then the game: a matched game of this lobby whose hash the
    // sender holds. A reply when the request is refused.
    std::optional<ServiceReply> _checkBattle(const char* action, const ServiceForm& form,
                                             std::span<const Field> fields, BattleSender& sender);
    // Why the pack is not one the deck rules could have built; null when it is.
    const char* _packFault(const BattlePack& pack) const;
    // How many of the sender's steps, from the first, the battle's rules take; the rest is refused.
    size_t _refereeSteps(const BattleSender& sender, const std::vector<BattleStep>& steps);
    // The reply's payload objects, then the emotes waiting for the sender, and last the object with
    // the opponent's delay and the action the sender's link is to take, if any; the given action
    // when no game over says otherwise.
    ServiceReply _battleReply(const BattleSender& sender, std::vector<ReplyObject> objects,
                              ReplyObject action = {});

    // Presence of every field, the post key, then each value; a reply when the request is rejected.
    // Expired games and players are dropped once it passed.
    std::optional<ServiceReply> _checkRequest(const char* action, const ServiceForm& form,
                                              std::span<const Field> fields);
    std::optional<ServiceReply> _checkValue(const char* action, const Field& field, const std::string& value);
    void _expire(time_t now);

    static const ServiceAction<LobbyService> kActions[];

    std::string path_;
    std::string name_;
    std::string postKeyDigest_;
    LobbySettings settings_;
    LobbyStore store_;
    BattleStore battles_;
};

}  // namespace services
