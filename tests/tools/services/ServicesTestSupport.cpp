/*
 * Runs each test against a server of its own: SetUp writes a configuration, starts the server on
 * it and points an HTTP client at the port it reports. The form builders sign with the same keys
 * that went into that configuration. with() and without() change a finished form without signing
 * it again, so a signature can be made not to fit its fields. What the server kept is read back
 * through its database and the files in its data directory.
 */
#include "tests/tools/services/ServicesTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/network/JsonReader.h"
#include "tests/support/ServiceSigning.h"

namespace varn::test {

namespace {

constexpr time_t kReplySeconds = 30;

// Every row needs an entry at the column. Rows {"5", "a"} and {"6", "b"} give "5:6" for column 0;
// no rows give an empty text.
std::string join(const std::vector<std::vector<std::string>>& rows, size_t column) {
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) text += ':';
        text += rows[r][column];
    }
    return text;
}

}  // namespace

void ServicesTest::SetUp() {
    // The virtual settings are asked for here and not in a constructor, where a derived fixture's
    // overrides would not be reached. An added member brings its own comma: "requestSeconds": 2
    // makes the text start {"requestSeconds": 2, "port": 8765.
    std::string more = moreSettings();
    std::string config =
        dir_.write("services.json",
                   "{" + (more.empty() ? more : more + ", ") + R"("port": 8765, "maxUploadBytes": )" +
                       std::to_string(maxUploadBytes()) + R"(, "maxBattleRows": )" +
                       std::to_string(kMaxBattleRows) + R"(, "services": {"postKey": ")" + kPostKey +
                       R"(", "backupKey": ")" + kBackupKey + R"(", "codesKey": ")" + kCodesKey + R"("}})");
    // A failed ASSERT leaves only this function, with http_ still null, so a derived SetUp has to
    // check HasFatalFailure() before it sends, as BattleTest does.
    ASSERT_TRUE(server_.start(config)) << server_.error() << "\n" << server_.log();
    http_ = std::make_unique<httplib::Client>("127.0.0.1", server_.port());
    http_->set_read_timeout(kReplySeconds, 0);
    http_->set_write_timeout(kReplySeconds, 0);
}

std::string ServicesTest::encode(const Form& form) { return signing::encodeForm(form); }

httplib::Result ServicesTest::postForm(const std::string& path, const Form& form) {
    return postRaw(path, encode(form), "application/x-www-form-urlencoded");
}

httplib::Result ServicesTest::postRaw(const std::string& path, const std::string& body,
                                      const std::string& contentType) {
    // The result is empty when no reply came at all, so test it before reading a status or body.
    return http_->Post(path.c_str(), body, contentType.c_str());
}

httplib::Result ServicesTest::upload(const httplib::MultipartFormDataItems& items) {
    return postMultipart(std::string(kBackupPath) + "?action=uploadfile", items);
}

httplib::Result ServicesTest::postMultipart(const std::string& path,
                                            const httplib::MultipartFormDataItems& items) {
    return http_->Post(path.c_str(), items);
}

std::string ServicesTest::keyDigest() { return signing::sha1(kBackupKey); }

// The signature takes in the language, the key digest and the user hash but not the action, so a
// user's postkey is the same for every action.
Form ServicesTest::backupForm(const std::string& action, const std::string& userHash) {
    return {{"action", action},
            {"gameid", "17"},
            {"platformid", "2"},
            {"languageid", std::to_string(kLanguage)},
            {"postkey", signing::backupPostKey(kLanguage, keyDigest(), userHash)},
            {"developerkey", keyDigest()},
            {"userhash", userHash}};
}

// Of the three arguments only the action id goes into md5; altering value1 or value2 afterwards
// leaves it as it was.
Form ServicesTest::launchForm(int actionId, int value1, int value2) {
    return {{"action", "setlaunch"},
            {"gameid", "17"},
            {"platformid", "2"},
            {"languageid", std::to_string(kLanguage)},
            {"actionid", std::to_string(actionId)},
            {"value1", std::to_string(value1)},
            {"value2", std::to_string(value2)},
            {"md5", signing::statisticsMd5(kPostKey, kLanguage, std::to_string(actionId))},
            {"postkey", kPostKey}};
}

Form ServicesTest::battleForm(const std::vector<std::vector<std::string>>& rows,
                              const std::string& userHash) {
    // This is also the order of the cells in a row, and a row must have all ten.
    static const char* kColumns[] = {"id",         "gametime", "iswin",      "raiting",      "gametype",
                                     "startcards", "endcards", "playrounds", "playerdeckid", "fractiontag"};
    Form form = {{"action", "setbattle"},
                 {"gameid", "17"},
                 {"platformid", "2"},
                 {"languageid", std::to_string(kLanguage)}};
    for (size_t c = 0; c < std::size(kColumns); ++c) form.emplace_back(kColumns[c], join(rows, c));
    // Signs the same joined text that the id field carries: for ids 4 and 9 both use "4:9".
    form.emplace_back("md5", signing::statisticsMd5(kPostKey, kLanguage, join(rows, 0)));
    form.emplace_back("postkey", kPostKey);
    form.emplace_back("userhash", userHash);
    return form;
}

// The file name and the signed user are separate arguments, so a test can name the file after one
// user and sign for another.
httplib::MultipartFormDataItems ServicesTest::uploadItems(const std::string& fileName,
                                                          const std::string& bytes,
                                                          const std::string& signedUserHash) {
    return {{"gameid", "17", "", ""},
            {"languageid", std::to_string(kLanguage), "", ""},
            {"platformid", "2", "", ""},
            {"developerkey", keyDigest(), "", ""},
            {"type", "0", "", ""},
            {"postkey", signing::backupPostKey(kLanguage, keyDigest(), signedUserHash), "", ""},
            {"userfile", bytes, fileName, "application/octet-stream"}};
}

Form ServicesTest::changeBackupForm(const std::string& code, const std::string& userHash) {
    return {{"action", "changebackup"},
            {"gameid", "17"},
            {"postkey", signing::codePostKey(keyDigest(), code, userHash)},
            {"developerkey", keyDigest()},
            {"code", code},
            {"userhash", userHash},
            {"gameversion", std::to_string(signing::kGameVersion)},
            {"platformid", "2"}};
}

httplib::MultipartFormDataItems ServicesTest::breakParts(int breakId, const std::string& value) {
    const std::string id = std::to_string(breakId);
    return {{"gameid", "17", "", ""},
            {"platformid", "2", "", ""},
            {"languageid", std::to_string(kLanguage), "", ""},
            {"breakid", id, "", ""},
            {"value", value, "", ""},
            {"md5", signing::statisticsMd5(kPostKey, kLanguage, id), "", ""},
            {"postkey", kPostKey, "", ""}};
}

// Works on a copy, so the caller's form stays as it was. A name the form lacks adds nothing, and
// an empty value leaves the field in place with an empty text.
Form ServicesTest::with(Form form, const std::string& name, const std::string& value) {
    for (auto& field : form) {
        if (field.first == name) field.second = value;
    }
    return form;
}

Form ServicesTest::without(Form form, const std::string& name) {
    std::erase_if(form, [&](const auto& field) { return field.first == name; });
    return form;
}

std::vector<std::string> ServicesTest::query(const std::string& sql) const { return server_.query(sql); }

std::vector<std::string> ServicesTest::storedFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing directory yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(server_.dataDir() + "/backups", error)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets a test compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ServicesTest::storedBackup(const std::string& userHash) const {
    return readFile(server_.dataDir() + "/backups/" + userHash + ".db3");
}

AsanQuarantineOff::AsanQuarantineOff() {
    const char* options = std::getenv("ASAN_OPTIONS");
    saved_ = options ? options : "";
    // Later options win over earlier ones, so the additions go last. A process reads the variable
    // as it starts, so servers already running are not affected.
    setenv("ASAN_OPTIONS", (saved_ + ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0").c_str(), 1);
}

// A variable that was unset comes back as an empty one.
AsanQuarantineOff::~AsanQuarantineOff() { setenv("ASAN_OPTIONS", saved_.c_str(), 1); }

std::vector<std::string> ServicesTest::replacedBackups(const std::string& userHash) const {
    std::vector<std::string> copies;
    for (const auto& copy :
         query("SELECT Copy FROM ReplacedBackups WHERE UserHash = '" + userHash + "' ORDER BY rowid")) {
        copies.push_back(readFile(server_.dataDir() + "/replacedbackups/" + copy + ".db3"));
    }
    return copies;
}

std::string replyValue(const std::string& body, size_t index, const char* key) {
    auto objects = engine::JsonReader::parse(body);
    // An unreadable body, an index past the end and a missing key give the same text, so a test
    // can compare without first checking the reply.
    if (!objects || index >= objects->size()) return "<none>";
    const std::string* value = (*objects)[index].findString(key);
    return value ? *value : "<none>";
}

}  // namespace varn::test
