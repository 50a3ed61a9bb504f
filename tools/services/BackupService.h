// "/backup/api.php": whether a user has a backup, its download, the multipart upload that stores
// one (and hands out a backup code), and changebackup, which gives the backup behind a code to the
// asking user. A code gives the snapshot it was issued for, once, until it expires; the backup it
// replaces is kept as an older copy. Every request is signed with the backup service's developer
// key.
//
// What a user hash holds on disk stays small however often it uploads: its current backup, the
// upload before it (whose code still works; the codes of earlier uploads are given up, and say so
// as expired ones do) and the last backup a redeemed code replaced.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "tools/services/BackupStore.h"
#include "tools/services/CodeGuessLimit.h"
#include "tools/services/Service.h"
#include "tools/services/Sqlite.h"

namespace services {

class BackupService : public Service {
public:
    BackupService(SqliteDatabase& db, BackupStore store, std::string developerKey, int codeSeconds);

    bool createSchema();

    const char* path() const override { return "/backup/api.php"; }
    const char* name() const override { return "backup"; }
    bool handles(std::string_view action) const override;
    ServiceReply handle(std::string_view action, const ServiceForm& form) override;

private:
    ServiceReply _existsFile(const ServiceForm& form);
    ServiceReply _downloadFile(const ServiceForm& form);
    ServiceReply _uploadFile(const ServiceForm& form);
    ServiceReply _changeBackup(const ServiceForm& form);

    // The checks shared by the signed backup requests; a reply when the request is rejected.
    std::optional<ServiceReply> _checkSigned(const char* action, const ServiceForm& form,
                                             const std::string& userHash);
    std::optional<std::string> _storeCode(const std::string& userHash);
    ServiceReply _redeemCode(const std::string& code, const std::string& userHash,
                             const std::string& address);
    // The user's backup kept and listed before a redeem replaces it.
    bool _keepReplaced(const std::string& userHash, const std::string& code, time_t now);
    void _dropExpiredSnapshots(time_t now);
    // The snapshots of the user's codes but the newest few, and its older copies but the newest.
    void _pruneOlderBackups(const std::string& userHash);

    static const ServiceAction<BackupService> kActions[];

    SqliteDatabase& db_;
    BackupStore store_;
    std::string developerKey_;
    int codeSeconds_;
    CodeGuessLimit guesses_;
};

}  // namespace services
