// "/launch/api.php": the launch statistics. setlaunch and setbreak record one row each; setbattle
// records the uploaded battle-log rows and answers with the ids it holds, so that the game deletes
// exactly those. Requests carry the post key and the MD5-variant signature over it.
#pragma once

#include <string>

#include "tools/services/Service.h"
#include "tools/services/Sqlite.h"

namespace services {

class LaunchService : public Service {
public:
    LaunchService(SqliteDatabase& db, std::string postKey, size_t maxBattleRows);

    bool createSchema();

    const char* path() const override { return "/launch/api.php"; }
    const char* name() const override { return "launch"; }
    bool handles(std::string_view action) const override;
    ServiceReply handle(std::string_view action, const ServiceForm& form) override;

private:
    ServiceReply _setLaunch(const ServiceForm& form);
    ServiceReply _setBreak(const ServiceForm& form);
    ServiceReply _setBattle(const ServiceForm& form);

    // The checks shared by every statistics request: common fields, post key, signature over the
    // subject field. A reply when the request is rejected.
    std::optional<ServiceReply> _checkSigned(const char* action, const char* subjectField,
                                             const ServiceForm& form);

    static const ServiceAction<LaunchService> kActions[];

    SqliteDatabase& db_;
    std::string postKey_;
    size_t maxBattleRows_;
};

}  // namespace services
