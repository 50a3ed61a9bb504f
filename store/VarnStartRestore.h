// The player's backup on the backup service, as this device fetches it: the signed requests of the
// backup service for this device's user hash, and the checks a downloaded backup passes before it
// replaces the data base (framed as the service sends a file, long enough to be one, a data base of
// the game's own schema brought to the current version) with one rename at the end, so the data
// base is either the old one or the whole new one. The start scene restores through it, and so does
// the codes screen when a code hands this device another backup.
#pragma once

#include <cstddef>
#include <string>

#include "data/VarnBackupSigning.h"

namespace engine {
class HttpRequest;
class HttpResponse;
}  // namespace engine

class VarnStartRestore {
public:
    static constexpr int kGameId = VarnBackupSigning::kGameId;
    static constexpr int kPlatformId = VarnBackupSigning::kPlatformId;
    // A downloaded backup shorter than this is an error reply, not a data base.
    static constexpr size_t kMinBackupBytes = 150;
    static constexpr const char* kTagDownload = "POST download file";

    // A request of the backup service for this device, signed with the digest of the configured
    // key; the caller sets its handler and sends it. maxReplyBytes 0: the client's limit.
    static engine::HttpRequest* request(const char* action, const char* tag, size_t maxReplyBytes = 0);
    // downloadfile, with the limit of a backup.
    static engine::HttpRequest* downloadRequest();

    // The body of a download that may be a backup; null, logged, when the request failed, the
    // service did not send a file or the body is too short to be one.
    static const std::string* downloadedBody(engine::HttpResponse* response);

    // Makes the bytes the data base when they pass every check; false (logged "backup not restored:
    // …") leaves the data base as it was.
    static bool install(const std::string& bytes);
};
