// How fast codes may be tried: every user hash and every client address has a handful of wrong
// codes free, and once it has used them, only a few guesses a minute, right or wrong. A player who
// mistyped waits a minute and is served again; a client trying codes by the thousand gets through
// a few an hour. The counts live in the services' data base, shared by the codes and the backup
// service; a key quiet for an hour starts afresh. Time is the services' clock (engine::WallClock).
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "tools/services/ServiceReply.h"
#include "tools/services/Sqlite.h"

namespace services {

class CodeGuessLimit {
public:
    static constexpr int kFreeFailures = 5;
    static constexpr int kGuessesPerWindow = 3;
    static constexpr int kWindowSeconds = 60;
    static constexpr int kForgetSeconds = 3600;

    explicit CodeGuessLimit(SqliteDatabase& db) : db_(db) {}

    bool createSchema();
    // Nothing when the user and the address may try a code now (a guess allowed to a limited key
    // counts against its minute); else the refusal, logged under the service's name and action: a
    // status the game takes for a failed request, so that it says to try again later.
    std::optional<ServiceReply> refusal(const char* service, const char* action, const std::string& userHash,
                                        const std::string& address, time_t now);
    // A code that is none: one more failure of both.
    void noteFailure(const std::string& userHash, const std::string& address, time_t now);

private:
    SqliteDatabase& db_;
};

}  // namespace services
