// A real varn-services with a configuration of the test's own (its own keys and a small upload
// limit), a plain HTTP client to send it anything at all, the game's requests signed as the game
// signs them, and a look at what the server stored.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ProcessReadings.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace varn::test {

// Fields in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

class ServicesTest : public ::testing::Test {
public:
    // The test configuration's keys, for request builders and configurations of other tests.
    static constexpr const char* kPostKey = "Tq3Wz8Lm1Nc5Vb7Xk2Jh4";
    static constexpr const char* kBackupKey = "Pa9Sd3Fg7Hj1Kl5Zx2Cv8Bn4Mq6We0";
    static constexpr const char* kCodesKey = "Gm4Rt8Yw2Ks6Pz1Dx5Vn";

protected:
    static constexpr size_t kMaxUploadBytes = 2048;
    static constexpr size_t kMaxBattleRows = 20;
    static constexpr int kLanguage = 7;
    static constexpr const char* kBackupPath = "/backup/api.php";
    static constexpr const char* kLaunchPath = "/launch/api.php";

    void SetUp() override;
    // Members added to the configuration before the fixture's own, e.g. R"("requestSeconds": 2)".
    virtual std::string moreSettings() const { return {}; }
    virtual size_t maxUploadBytes() const { return kMaxUploadBytes; }

    // name=value pairs joined by '&', every value percent-encoded.
    static std::string encode(const Form& form);
    httplib::Result postForm(const std::string& path, const Form& form);
    httplib::Result postRaw(const std::string& path, const std::string& body, const std::string& contentType);
    httplib::Result upload(const httplib::MultipartFormDataItems& items);
    httplib::Result postMultipart(const std::string& path, const httplib::MultipartFormDataItems& items);

    static std::string keyDigest();
    // existsfile / downloadfile for the user, signed.
    static Form backupForm(const std::string& action, const std::string& userHash);
    // setlaunch, signed.
    static Form launchForm(int actionId, int value1, int value2);
    // setbattle with rows of ten ':'-joined columns, signed over the ids.
    static Form battleForm(const std::vector<std::vector<std::string>>& rows, const std::string& userHash);
    // The upload's text parts and its file part named after the user hash.
    static httplib::MultipartFormDataItems uploadItems(const std::string& fileName, const std::string& bytes,
                                                       const std::string& signedUserHash);
    // changebackup of the code to the user, signed.
    static Form changeBackupForm(const std::string& code, const std::string& userHash);
    // setbreak as the text parts of a multipart body, signed.
    static httplib::MultipartFormDataItems breakParts(int breakId, const std::string& value);

    // Replaces (or, with an empty value, removes) one field.
    static Form with(Form form, const std::string& name, const std::string& value);
    static Form without(Form form, const std::string& name);

    // The first column of every row of the query on the server's data base.
    std::vector<std::string> query(const std::string& sql) const;
    // Every file under the stored backups, temporary ones included.
    std::vector<std::string> storedFiles() const;
    std::string storedBackup(const std::string& userHash) const;
    // The older copies kept of the user's backups, oldest first.
    std::vector<std::string> replacedBackups(const std::string& userHash) const;

    TempDir dir_;
    ServicesServer server_;
    std::unique_ptr<httplib::Client> http_;
};

// Turns AddressSanitizer's quarantine off for the servers started while it lives. The quarantine
// keeps freed blocks out of reuse (a shared one and one of up to 1 MB in every thread), which reads
// as growth of the resident size while holding nothing of the server's; without it the resident
// size follows what the server keeps. A build without the sanitizer ignores the variable.
class AsanQuarantineOff {
public:
    AsanQuarantineOff();
    ~AsanQuarantineOff();
    AsanQuarantineOff(const AsanQuarantineOff&) = delete;
    AsanQuarantineOff& operator=(const AsanQuarantineOff&) = delete;

private:
    std::string saved_;
};

// The value of the key in the reply's object at the index, or "<none>".
std::string replyValue(const std::string& body, size_t index, const char* key);

}  // namespace varn::test
