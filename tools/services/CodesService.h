// "/codes/api.php": getrewards, which turns a promotional code, typed in any letter case, into its
// reward token, once per user hash, or answers with an error word the codes screen knows ("receivedcode",
// "errorgameversion", "erroractivedate", "errorcode" for a code it does not know). Requests are
// signed with the codes service's developer key, as the backup service's changebackup is with its
// own; both hold wrong guesses to CodeGuessLimit.
#pragma once

#include <string>
#include <vector>

#include "tools/services/CodeGuessLimit.h"
#include "tools/services/PromoCodes.h"
#include "tools/services/Service.h"
#include "tools/services/Sqlite.h"

namespace services {

class CodesService : public Service {
public:
    CodesService(SqliteDatabase& db, std::string developerKey);

    // The tables, and the configured codes in place of those stored before.
    bool createSchema(const std::vector<PromoCode>& codes);

    const char* path() const override { return "/codes/api.php"; }
    const char* name() const override { return "codes"; }
    bool handles(std::string_view action) const override;
    ServiceReply handle(std::string_view action, const ServiceForm& form) override;

private:
    ServiceReply _getRewards(const ServiceForm& form);

    static const ServiceAction<CodesService> kActions[];

    SqliteDatabase& db_;
    std::string developerKey_;
    CodeGuessLimit guesses_;
};

}  // namespace services
