// The save-data seal's chain on one open connection: the text of a sealed set, its keyed SHA-1
// seal in GameCrypto, the check and the reset. VarnWorkingDB's seal methods and the upgrade steps
// call these inside their own transactions. The key and the chain's starting value come from the
// configuration ("seal.key", "seal.chainStart"); without valid values nothing is sealed or judged.
//
// The seal is a keyed digest (HMAC-SHA1) of the set's number, its link and its values each with its
// length, so no one without the key can seal an edit, and no two sets of values seal alike. A row
// sealed the first way (an unkeyed digest of the values joined, its next link keyed) is checked
// that way once and, when it matches, sealed again the keyed way.
#pragma once

#include <string>

class VarnDBConnection;

namespace varn_seal {

enum class State { kMatch, kBroken, kError };

// Set numbers 1 to 4 are their own data; any other number reads and resets set 5's data.
bool seal(VarnDBConnection& db, int set);
// On kBroken, report receives the set's values (the text without its links) for the report.
State check(VarnDBConnection& db, int set, std::string* report);
// Empties or zeroes the set, then seals it.
bool reset(VarnDBConnection& db, int set);
// Seals sets 1 to 5; with skipMissing a set whose table or chain row does not exist yet is left alone.
bool sealAll(VarnDBConnection& db, bool skipMissing);
// Inserts rows into GameCrypto holding only the chain's starting value.
bool insertSeeds(VarnDBConnection& db, int rows);

}  // namespace varn_seal
