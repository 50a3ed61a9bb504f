/*
 * Keeps one row of wrong codes per user hash and one per address, and turns a guess away when
 * either is over its limit. A caller asks refusal before it looks a code up and calls noteFailure
 * after a miss. Rows are created only by noteFailure; refusal deletes old ones and charges the
 * minute of limited ones. Both take the time from the caller, so one request can use one time
 * throughout.
 */
#include "tools/services/CodeGuessLimit.h"

#include <array>
#include <cstdint>

#include "tools/services/ServicesLog.h"

namespace services {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS CodeGuesses (Kind TEXT NOT NULL, Who TEXT NOT NULL,"
    " Failures INTEGER NOT NULL, LastFailure INTEGER NOT NULL, WindowStart INTEGER NOT NULL,"
    " WindowGuesses INTEGER NOT NULL, PRIMARY KEY (Kind, Who));"
    "CREATE INDEX IF NOT EXISTS CodeGuessesByLastFailure ON CodeGuesses (LastFailure);";

// The two keys a guess is counted under.
struct Key {
    const char* kind;
    // Refers to the caller's string, so a Key must not outlive the strings given to keysOf.
    const std::string& who;
};

std::array<Key, 2> keysOf(const std::string& userHash, const std::string& address) {
    return {Key{"user", userHash}, Key{"address", address}};
}

}  // namespace

bool CodeGuessLimit::createSchema() { return db_.exec(kSchema); }

std::optional<ServiceReply> CodeGuessLimit::refusal(const char* service, const char* action,
                                                    const std::string& userHash, const std::string& address,
                                                    time_t now) {
    const auto seconds = static_cast<int64_t>(now);
    // Guesses that are allowed leave LastFailure alone, so only failures keep a row from being
    // forgotten.
    SqliteStatement forget(db_, "DELETE FROM CodeGuesses WHERE LastFailure <= ?");
    forget.bind(1, seconds - kForgetSeconds).run();

    SqliteStatement find(
        db_, "SELECT Failures, WindowStart, WindowGuesses FROM CodeGuesses WHERE Kind = ? AND Who = ?");
    // The minute of each key that has used its free guesses.
    struct Window {
        bool limited = false;
        int64_t start = 0;
        int64_t guesses = 0;
    };
    const auto keys = keysOf(userHash, address);
    std::array<Window, 2> windows;
    // This pass only reads: a guess refused for its address costs the user hash nothing, because
    // charging waits until both keys have passed.
    for (size_t i = 0; i < keys.size(); ++i) {
        find.reset();
        find.bind(1, keys[i].kind).bind(2, keys[i].who);
        if (!find.stepRow() || find.columnInt(0) < kFreeFailures) continue;
        Window& window = windows[i];
        window.limited = true;
        // A new minute opens once the last one is over.
        const bool sameMinute = seconds - find.columnInt(1) < kWindowSeconds;
        // With WindowStart 1000, a guess at 1059 still counts in that minute; one at 1060 starts a
        // new minute with no guesses used.
        window.start = sameMinute ? find.columnInt(1) : seconds;
        window.guesses = sameMinute ? find.columnInt(2) : 0;
        if (window.guesses >= kGuessesPerWindow) {
            log("%s: %s by %s refused: too many wrong codes from this %s", service, action, userHash.c_str(),
                keys[i].kind);
            return ServiceReply::rejection(ServiceReply::kTooManyRequests, "toomanyguesses");
        }
    }
    find.reset();
    SqliteStatement count(
        db_, "UPDATE CodeGuesses SET WindowStart = ?, WindowGuesses = ? WHERE Kind = ? AND Who = ?");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!windows[i].limited) continue;
        count.reset();
        // Charged before the code is looked up, so a right guess uses up the minute too.
        count.bind(1, windows[i].start)
            .bind(2, windows[i].guesses + 1)
            .bind(3, keys[i].kind)
            .bind(4, keys[i].who)
            .run();
    }
    return std::nullopt;
}

void CodeGuessLimit::noteFailure(const std::string& userHash, const std::string& address, time_t now) {
    const auto seconds = static_cast<int64_t>(now);
    // The first failure inserts the row with a count of 1; a later one meets the primary key and
    // adds 1, leaving the minute as refusal set it.
    SqliteStatement note(
        db_,
        "INSERT INTO CodeGuesses (Kind, Who, Failures, LastFailure, WindowStart, WindowGuesses)"
        " VALUES (?, ?, 1, ?, ?, 0) ON CONFLICT (Kind, Who) DO UPDATE SET"
        " Failures = Failures + 1, LastFailure = excluded.LastFailure");
    for (const auto& key : keysOf(userHash, address)) {
        note.reset();
        note.bind(1, key.kind).bind(2, key.who).bind(3, seconds).bind(4, seconds).run();
    }
}

}  // namespace services
