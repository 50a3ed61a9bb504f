/*
 * Builds the signed POST requests of the backup service, judges the reply to a download and puts
 * the received bytes in place as the data base. A caller sends what downloadRequest() returns,
 * hands the response to downloadedBody() and passes a non-null result on to install(). Nothing is
 * kept between these calls. The new data base is written and prepared under a side name, and only
 * the final rename puts it under the live path.
 */
#include "store/VarnStartRestore.h"

#include <string_view>

#include "data/SHA1.h"
#include "data/VarnBackupSigning.h"
#include "data/VarnWorkingPlatform.h"
#include "engine/network/HttpReply.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/ServiceConfig.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr const char* kActionDownload = "downloadfile";
constexpr int kStatusOk = 200;
// Every SQLite 3 file begins with these 16 bytes, the terminating zero included.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};
// Added to the data base's own path, so the download lies beside the file it is to replace and a
// plain rename can finish the job.
constexpr const char* kDownloadSuffix = ".download";
// SQLite names a rollback journal by adding this to the data base's file name, so it serves for
// the download and the live file alike.
constexpr const char* kJournalSuffix = "-journal";

}  // namespace

engine::HttpRequest* VarnStartRestore::request(const char* action, const char* tag, size_t maxReplyBytes) {
    const std::string userHash = VarnWorkingPlatform::getUserHash();
    // The key itself never travels: every backup request sends and signs its digest.
    const std::string developerKey = SHA1::getString(engine::ServiceConfig::backupKey());
    const int language = engine::Device::getLanguage();

    auto* request = engine::HttpRequest::create();
    request->setUrl(engine::ServiceConfig::host(engine::ServiceHost::kBackup) +
                    VarnBackupSigning::kServicePath);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->addFormField("action", action);
    request->addFormField("gameid", std::to_string(kGameId));
    request->addFormField("platformid", std::to_string(kPlatformId));
    request->addFormField("languageid", std::to_string(language));
    // Signs the same local values that the languageid, developerkey and userhash fields carry, so
    // the signature and the fields of one request cannot disagree.
    request->addFormField("postkey", VarnBackupSigning::postKey(language, developerKey, userHash));
    request->addFormField("developerkey", developerKey, true);
    // The user hash is a bearer secret: the logged body leaves it out.
    request->addFormField("userhash", userHash, true);
    request->setTag(tag);
    request->setMaxResponseBytes(maxReplyBytes);
    return request;
}

engine::HttpRequest* VarnStartRestore::downloadRequest() {
    return request(kActionDownload, kTagDownload, engine::ServiceConfig::maxBackupBytes());
}

// The result is not a copy: use it before the response is released.
const std::string* VarnStartRestore::downloadedBody(engine::HttpResponse* response) {
    if (!response) return nullptr;
    if (!engine::HttpReply::logCompletion(*response)) {
        engine::HttpReply::logFailure(*response, false);
        return nullptr;
    }
    if (response->getResponseCode() != kStatusOk) {
        engine::log("backup not restored: the service answered %d",
                    static_cast<int>(response->getResponseCode()));
        return nullptr;
    }
    const std::string& body = response->getResponseData();
    // With the limit at 150, a body of 149 bytes is refused and one of 150 goes on; its content is
    // first looked at in install().
    if (body.size() < kMinBackupBytes) {
        engine::log("backup not restored: %zu bytes are no data base", body.size());
        return nullptr;
    }
    return &body;
}

bool VarnStartRestore::install(const std::string& bytes) {
    // An error page long enough to pass downloadedBody() stops here, before anything is written.
    if (bytes.size() < kSqliteHeader.size() ||
        std::string_view(bytes).substr(0, kSqliteHeader.size()) != kSqliteHeader) {
        engine::log("backup not restored: the download is not a data base");
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = VarnWorkingDB::dataBasePath();
    const std::string download = path + kDownloadSuffix;
    // A journal left by a download that was being upgraded when the app died would be played into
    // this one.
    files->removeFile(download + kJournalSuffix);
    if (!files->writeStringToFile(bytes, download)) {
        engine::log("backup not restored: cannot write %s", download.c_str());
        // A failed write may have left part of the file behind.
        files->removeFile(download);
        return false;
    }
    // Upgrades change the file they run on, so they run on the side file: a failure halfway costs
    // the download, not the player's data base.
    const std::string why = VarnWorkingDB::_prepareRestoredFile(download);
    if (!why.empty()) {
        engine::log("backup not restored: %s", why.c_str());
        files->removeFile(download);
        return false;
    }
    // A journal the replaced data base left would otherwise be played into the new one.
    files->removeFile(path + kJournalSuffix);
    // Comes after the journal's removal because a stop between the two steps in the other order
    // would leave the new file beside a journal that is not its own.
    if (!files->renameFile(download, path)) {
        engine::log("backup not restored: cannot move it to %s", path.c_str());
        files->removeFile(download);
        return false;
    }
    engine::log("backup restored");
    return true;
}
