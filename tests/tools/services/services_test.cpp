/*
 * Sends signed forms and multipart uploads to a running services server and compares the outcome
 * in up to four places: the HTTP reply, the files in its backup folder, the rows in its database
 * and the text of its log. Requests start from correctly signed forms, and a rejection test then
 * spoils one thing, so the refusal can be traced to that change. The tests mostly follow one
 * order: store a known backup, act on it, then check what is stored against the exact bytes sent.
 * The last two tests cover configuration instead: settings that must stop the server from
 * starting, and whether the game's and the server's default files agree.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Config.h"
#include "tests/support/ServiceSigning.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

// The user hash is also the stem of the stored file name, as in kUser + ".db3", which lets the
// tests compare directory listings against it.
const std::string kUser = signing::sha1("player one");
const std::string kOtherUser = signing::sha1("player two");

// Builds a body that starts with the 16-byte SQLite header and is otherwise filler. The text is 15
// characters and its closing NUL is pushed separately, because assigning from a literal stops at
// the NUL. So database(1500, 'a') is 16 header bytes and 1484 times 'a'. A size below 16 would cut
// the header itself.
std::string database(size_t size, char fill) {
    std::string bytes = "SQLite format 3";
    bytes.push_back('\0');
    bytes.resize(size, fill);
    return bytes;
}

// The upload as the game frames it, cut off before its closing boundary.
std::string truncatedMultipart(const std::string& boundary) {
    // There is no action part in this body, so callers put the action in the query string, and
    // they must name the same boundary in the content type. The text ends inside the file's
    // content, which leaves the last part open.
    return "\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"gameid\"\r\n\r\n17\r\n--" +
           boundary + "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" + kUser +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\nSQLite format 3";
}

TEST_F(ServicesTest, BackupsAreStoredFoundDownloadedAndMovedByCode) {
    // Asked before any upload, existsfile answers error 1 for "no backup"; the same request after
    // the upload has to turn to 0.
    auto exists = postForm(kBackupPath, backupForm("existsfile", kUser));
    ASSERT_TRUE(exists);
    EXPECT_EQ(replyValue(exists->body, 0, "error"), "1");

    const std::string first = database(1500, 'a');
    auto stored = upload(uploadItems(kUser, first, kUser));
    // A request that fails in transport has no response behind the result, so this must stop the
    // test before the arrow is used on it.
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->status, 200) << stored->body;
    EXPECT_EQ(replyValue(stored->body, 0, "error"), "0");
    std::string code = replyValue(stored->body, 0, "code");
    // Searching backwards from position 0 can match only at position 0, which makes this a test
    // for the prefix.
    EXPECT_EQ(code.rfind("ORVK-", 0), 0u) << code;
    EXPECT_EQ(storedBackup(kUser), first);

    exists = postForm(kBackupPath, backupForm("existsfile", kUser));
    EXPECT_EQ(replyValue(exists->body, 0, "error"), "0");
    // The start-up search has sent the developer key itself rather than its digest; still accepted.
    Form plainKey = with(backupForm("existsfile", kUser), "developerkey", kBackupKey);
    // The signature is computed over the key as sent, so replacing the developer key means signing
    // again. With the old postkey the request would test a bad signature instead.
    plainKey = with(plainKey, "postkey", signing::backupPostKey(kLanguage, kBackupKey, kUser));
    EXPECT_EQ(replyValue(postForm(kBackupPath, plainKey)->body, 0, "error"), "0");
    auto download = postForm(kBackupPath, backupForm("downloadfile", kUser));
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    // Both sides are std::string, so the comparison covers the full length, including the NUL in
    // the header.
    EXPECT_EQ(download->body, first);

    // A second upload replaces the first whole; no temporary file stays behind.
    const std::string second = database(1800, 'b');
    // The new backup differs from the first in both length and filler, so a mix of the two cannot
    // equal either.
    ASSERT_EQ(upload(uploadItems(kUser, second, kUser))->status, 200);
    EXPECT_EQ(storedBackup(kUser), second);
    EXPECT_EQ(storedFiles(), std::vector<std::string>{kUser + ".db3"});

    // The code gives another device's user the backup it was issued for, once.
    auto none = postForm(kBackupPath, backupForm("downloadfile", kOtherUser));
    EXPECT_EQ(none->status, 404);
    EXPECT_EQ(replyValue(none->body, 0, "error"), "1");
    auto moved = postForm(kBackupPath, changeBackupForm(code, kOtherUser));
    ASSERT_TRUE(moved);
    // Replies to a code change use the capitalised keys Reward and Error, unlike the lower-case
    // error of the other backup actions.
    EXPECT_EQ(replyValue(moved->body, 0, "Reward"), "gamebackup");
    // The code came with the first upload, so the other user receives the 1500 bytes of 'a',
    // although the owner's current backup is by now the second one.
    EXPECT_EQ(postForm(kBackupPath, backupForm("downloadfile", kOtherUser))->body, first);
    auto again = postForm(kBackupPath, changeBackupForm(code, kOtherUser));
    EXPECT_EQ(replyValue(again->body, 0, "Error"), "receivedcode");
    EXPECT_EQ(replyValue(again->body, 0, "Reward"), "<none>");
    // Shaped like a real code but not one this test was given. The reply must tell it apart from a
    // spent code: errorcode here, receivedcode above.
    auto unknown = postForm(kBackupPath, changeBackupForm("ORVK-AAAA-BBBB-CCCC", kOtherUser));
    EXPECT_EQ(replyValue(unknown->body, 0, "Error"), "errorcode");
}

TEST_F(ServicesTest, StatisticsAreRecordedAndBattlesConfirmedById) {
    auto launch = postForm(kLaunchPath, launchForm(17, 4, 2));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->status, 200);
    // The columns are joined into one string per row, so a single comparison checks both the
    // values and that there is exactly one row. The final 7 is the language, which comes from the
    // form and not from the three arguments above.
    EXPECT_EQ(query("SELECT ActionId || ',' || Value1 || ',' || Value2 || ',' || LanguageId FROM Launches"),
              std::vector<std::string>{"17,4,2,7"});

    // Each inner list is one battle. The first value is its id and the ninth its player deck, so
    // these two rows must be stored as 3:4 and 8:-1. The second row carries negative numbers to
    // show that signs survive the trip.
    const std::vector<std::vector<std::string>> rows = {
        {"3", "120", "1", "25", "2", "30", "12", "5", "4", "0"},
        {"8", "95", "0", "-10", "1", "30", "0", "7", "-1", "2"},
    };
    auto battle = postForm(kLaunchPath, battleForm(rows, kUser));
    ASSERT_TRUE(battle);
    ASSERT_EQ(battle->status, 200) << battle->body;
    // The reply holds one entry per battle in the order sent: entry 0 confirms battle 3 and entry
    // 1 confirms battle 8.
    EXPECT_EQ(replyValue(battle->body, 0, "id"), "3");
    EXPECT_EQ(replyValue(battle->body, 1, "id"), "8");
    EXPECT_EQ(replyValue(battle->body, 1, "error"), "0");
    EXPECT_EQ(query("SELECT BattleId || ':' || PlayerDeckId FROM Battles ORDER BY BattleId"),
              (std::vector<std::string>{"3:4", "8:-1"}));

    // Rows sent again because their reply was lost are confirmed again, not stored twice.
    auto resent = postForm(kLaunchPath, battleForm(rows, kUser));
    EXPECT_EQ(replyValue(resent->body, 1, "id"), "8");
    EXPECT_EQ(query("SELECT COUNT(*) FROM Battles"), std::vector<std::string>{"2"});
}

TEST_F(ServicesTest, BadRequestsAreRejectedLoggedAndStoreNothing) {
    using Send = std::function<httplib::Result()>;
    // A case holds a function and not a finished request, since the cases differ in how they send:
    // form, raw body or multipart. It runs in the loop below, so the locals it captures by
    // reference must stay alive until then.
    struct Case {
        const char* name;
        Send send;
        int status;
        const char* word;
        const char* logLine;
    };
    const std::vector<std::vector<std::string>> row = {{"1", "60", "1", "5", "2", "30", "10", "4", "1", "0"}};
    // These two forms are valid as built. Most cases copy one and change or drop a single field,
    // so the status and the word expected belong to that field.
    const Form exists = backupForm("existsfile", kUser);
    const Form battle = battleForm(row, kUser);
    // The form is built for the escaping value itself, not altered afterwards, so the refusal
    // expected is for the hash and not for the signature. Swapping the action later is harmless,
    // as backupPostKey takes just language, key and user.
    const Form escapingHash = backupForm("existsfile", "../../../../etc/passwd");
    const std::string boundary = "---------------------------02828345106583331574270050894";
    const std::string small = database(100, 'x');
    // Refusals made while handling an action are logged under "backup:" or "launch:", while a body
    // refused before that is logged as "services: POST" with its path. That is why uploads of 2049
    // and 524288 bytes share status 413 and the word toolarge but expect different log lines.
    const Case kCases[] = {
        {"unknown backup action", [&] { return postForm(kBackupPath, with(exists, "action", "deletefile")); },
         400, "unknownaction", "backup: unknown action"},
        {"unknown statistics action",
         [&] { return postForm(kLaunchPath, with(launchForm(1, 0, 0), "action", "x")); }, 400,
         "unknownaction", "launch: unknown action"},
        {"no action", [&] { return postForm(kBackupPath, without(exists, "action")); }, 400, "missingfield",
         "backup: request without an action"},
        {"malformed form",
         [&] {
             // The action is readable, but the rest is a bad percent escape, an empty name and a
             // name without a value. The expected log text stops at "no field", so the test does
             // not depend on which field is looked up first.
             return postRaw(kBackupPath, "action=existsfile&%zz&==&&gameid",
                            "application/x-www-form-urlencoded");
         },
         400, "missingfield", "backup: existsfile rejected: no field"},
        {"not a form at all",
         [&] { return postRaw(kBackupPath, R"({"action":"existsfile"})", "application/json"); }, 400,
         "missingfield", "backup: request without an action"},
        {"missing field", [&] { return postForm(kBackupPath, without(exists, "postkey")); }, 400,
         "missingfield", "backup: existsfile rejected: no field postkey"},
        {"language not a number", [&] { return postForm(kBackupPath, with(exists, "languageid", "0 OR 1")); },
         400, "badfield", "backup: existsfile rejected: field languageid is not a number"},
        {"wrong backup signature",
         [&] {
             // Signed for language 0 while the form still carries its own language, so key and
             // user are right and the language alone breaks the signature.
             return postForm(kBackupPath,
                             with(exists, "postkey", signing::backupPostKey(0, keyDigest(), kUser)));
         },
         403, "badsignature", "backup: existsfile rejected: bad signature"},
        {"wrong developer key",
         [&] {
             // The signature is made with the same wrong key, so the request agrees with itself.
             // Only a comparison with the server's own key can refuse it.
             std::string other = signing::sha1("another game's key");
             Form form = with(exists, "developerkey", other);
             return postForm(kBackupPath,
                             with(form, "postkey", signing::backupPostKey(kLanguage, other, kUser)));
         },
         403, "badsignature", "backup: existsfile rejected: bad signature"},
        {"user hash leaving the data directory",
         [&] { return postForm(kBackupPath, with(escapingHash, "action", "downloadfile")); }, 400,
         "baduserhash", "backup: downloadfile rejected: not a user hash"},
        {"wrong statistics md5",
         [&] { return postForm(kLaunchPath, with(launchForm(1, 0, 0), "actionid", "2")); }, 403,
         "badsignature", "launch: setlaunch rejected: bad signature"},
        {"wrong post key",
         [&] {
             // As with the developer key, the md5 is recomputed to match the wrong post key, and
             // the "1" is the action id given to launchForm. Otherwise the case would merely
             // repeat the wrong md5 above.
             Form form = with(launchForm(1, 0, 0), "postkey", "Zz9Zz9Zz9Zz9Zz9Zz9Zz9");
             return postForm(
                 kLaunchPath,
                 with(form, "md5", signing::statisticsMd5("Zz9Zz9Zz9Zz9Zz9Zz9Zz9", kLanguage, "1")));
         },
         403, "badsignature", "launch: setlaunch rejected: bad signature"},
        {"statistics without a post key",
         [&] { return postForm(kLaunchPath, without(launchForm(1, 0, 0), "postkey")); }, 400, "missingfield",
         "launch: setlaunch rejected: no field postkey"},
        {"battle lists of unequal length",
         [&] { return postForm(kLaunchPath, with(battle, "gametime", "60:70")); }, 400, "badfield",
         "launch: setbattle rejected: field gametime"},
        {"battle ids not signed", [&] { return postForm(kLaunchPath, with(battle, "id", "1:2")); }, 403,
         "badsignature", "launch: setbattle rejected: bad signature"},
        {"battle without a user hash", [&] { return postForm(kLaunchPath, without(battle, "userhash")); },
         400, "baduserhash", "launch: setbattle rejected: not a user hash"},
        {"upload file name leaving the data directory",
         [&] { return upload(uploadItems("../../" + kUser, small, "../../" + kUser)); }, 400, "baduserhash",
         "backup: uploadfile rejected: not a user hash"},
        {"upload file name that is a path",
         [&] { return upload(uploadItems("/tmp/" + kUser, small, "/tmp/" + kUser)); }, 400, "baduserhash",
         "backup: uploadfile rejected: not a user hash"},
        {"upload with a wrong signature", [&] { return upload(uploadItems(kUser, small, kOtherUser)); }, 403,
         "badsignature", "backup: uploadfile rejected: bad signature"},
        {"upload without its file",
         [&] {
             // Relies on uploadItems placing the file last; the expected log line names userfile
             // as the field that is gone.
             auto items = uploadItems(kUser, small, kUser);
             items.pop_back();
             return upload(items);
         },
         400, "missingfield", "backup: uploadfile rejected: no field userfile"},
        {"upload of an empty file", [&] { return upload(uploadItems(kUser, "", kUser)); }, 400, "emptyfile",
         "backup: uploadfile rejected: empty file"},
        {"upload just over the limit",
         [&] { return upload(uploadItems(kUser, database(kMaxUploadBytes + 1, 'o'), kUser)); }, 413,
         "toolarge", "backup: uploadfile rejected: upload larger than 2048 bytes"},
        {"upload far over the limit",
         [&] { return upload(uploadItems(kUser, database(512 * 1024, 'O'), kUser)); }, 413, "toolarge",
         "services: POST /backup/api.php rejected: toolarge"},
        {"truncated multipart body",
         [&] {
             // The action travels in the query, yet the log line expected is the general one,
             // because a body that cannot be parsed is turned away as a whole.
             return postRaw(std::string(kBackupPath) + "?action=uploadfile", truncatedMultipart(boundary),
                            "multipart/form-data; boundary=" + boundary);
         },
         400, "badrequest", "services: POST /backup/api.php rejected: badrequest"},
        {"code change with a wrong signature",
         [&] {
             // The form is signed for one code and the code is then exchanged, which shows that a
             // signature cannot be carried over to another code.
             return postForm(kBackupPath,
                             with(changeBackupForm("ORVK-AAAA-BBBB-CCCC", kUser), "code", "ORVK-X"));
         },
         403, "badsignature", "backup: changebackup rejected: bad signature"},
        {"multipart text field over its limit",
         [&] {
             // At 9000 bytes the value passes the 8192 allowed for a text field, a limit separate
             // from the 2048 bytes for the uploaded file.
             return postMultipart(std::string(kLaunchPath) + "?action=setbreak",
                                  breakParts(3, std::string(9000, 'v')));
         },
         413, "toolarge", "launch: setbreak rejected: field value larger than 8192 bytes"},
        {"upload with a text field over its limit",
         [&] {
             auto items = uploadItems(kUser, small, kUser);
             // Index 4 has to be the part named type, as the log line expects; reordering
             // uploadItems would move the oversized value to another field.
             items[4].content = std::string(9000, '0');
             return upload(items);
         },
         413, "toolarge", "backup: uploadfile rejected: field type larger than 8192 bytes"},
        {"code change without a code",
         [&] { return postForm(kBackupPath, without(changeBackupForm("ORVK-A", kUser), "code")); }, 400,
         "missingfield", "backup: changebackup rejected: no field code"},
    };
    // The cases run in turn against one server, so each also shows that the server survived those
    // before it.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto result = c.send();
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_EQ(replyValue(result->body, 0, "error"), c.word) << result->body;
        EXPECT_NE(server_.log().find(c.logLine), std::string::npos) << server_.log();
    }

    // Checked once after the loop, so a case added above must be one that is refused; a request
    // that stores something would fail here.
    EXPECT_TRUE(storedFiles().empty());
    const char* kTables[] = {"Launches", "Breaks", "Battles", "BackupFiles", "BackupCodes"};
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query(std::string("SELECT COUNT(*) FROM ") + table), std::vector<std::string>{"0"});
    }
    // Still serving after all of it.
    EXPECT_EQ(replyValue(postForm(kBackupPath, exists)->body, 0, "error"), "1");
}

TEST_F(ServicesTest, ABackupCodeGivesItsOwnSnapshotOnceAndKeepsWhatItReplaces) {
    const std::string third = signing::sha1("player three");
    // Three different lengths and fillers, so each comparison below identifies exactly one of the
    // backups.
    const std::string first = database(1200, '1');
    const std::string second = database(1300, '2');
    const std::string others = database(1400, 'o');
    std::string firstCode = replyValue(upload(uploadItems(kUser, first, kUser))->body, 0, "code");
    std::string secondCode = replyValue(upload(uploadItems(kUser, second, kUser))->body, 0, "code");
    // The other user needs a backup of their own first, or redeeming a code would have nothing to
    // replace.
    ASSERT_EQ(upload(uploadItems(kOtherUser, others, kOtherUser))->status, 200);

    // The older code still gives the backup it was issued for; the one it replaces is kept.
    auto redeemed = postForm(kBackupPath, changeBackupForm(firstCode, kOtherUser));
    EXPECT_EQ(replyValue(redeemed->body, 0, "Reward"), "gamebackup");
    EXPECT_EQ(storedBackup(kOtherUser), first);
    EXPECT_EQ(replacedBackups(kOtherUser), std::vector<std::string>{others});

    // Used once: on any user.
    for (const std::string& user : {kOtherUser, third}) {
        // One of these users has redeemed the code and the other has not, yet both get
        // receivedcode: use is recorded for the code, not per user.
        auto again = postForm(kBackupPath, changeBackupForm(firstCode, user));
        EXPECT_EQ(replyValue(again->body, 0, "Error"), "receivedcode");
    }
    EXPECT_EQ(postForm(kBackupPath, backupForm("downloadfile", third))->status, 404);

    ASSERT_EQ(replyValue(postForm(kBackupPath, changeBackupForm(secondCode, kOtherUser))->body, 0, "Reward"),
              "gamebackup");
    // For this user the current backup went from others to first to second. Each redemption set
    // aside the one it replaced, so first is the copy kept now and others is gone.
    EXPECT_EQ(storedBackup(kOtherUser), second);
    // One older copy: the latest replaced.
    EXPECT_EQ(replacedBackups(kOtherUser), std::vector<std::string>{first});
    // The owner's own backup is untouched by all of it.
    EXPECT_EQ(storedBackup(kUser), second);
    // The owner uploaded twice and still has no copy set aside: that happens when a code
    // overwrites a backup, not when a user uploads again.
    EXPECT_TRUE(replacedBackups(kUser).empty());
}

// The bytes held on disk under the server's backup folders, a file linked twice counted once.
uintmax_t heldBytes(const std::string& dataDir) {
    // Device and inode together identify a file; an inode number alone can repeat on another file
    // system.
    std::set<std::pair<dev_t, ino_t>> seen;
    uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir, error)) {
        struct stat info {};
        // The server's database lies under the same directory and is left out by name, so its
        // growth does not count as backup bytes.
        if (!entry.is_regular_file() || entry.path().filename() == "services.db3" ||
            ::lstat(entry.path().c_str(), &info) != 0) {
            continue;
        }
        // insert reports true the first time a pair is seen, so further hard links to the same
        // file add nothing.
        if (seen.insert({info.st_dev, info.st_ino}).second) bytes += static_cast<uintmax_t>(info.st_size);
    }
    return bytes;
}

TEST_F(ServicesTest, ManyUploadsKeepTheCurrentBackupAndTheOneBefore) {
    constexpr int kUploads = 40;
    // 100 below the limit of 2048 gives 1948 bytes, so the 40 uploads come to 77920 bytes if none
    // is given up.
    constexpr size_t kSize = kMaxUploadBytes - 100;
    std::vector<std::string> uploads;
    std::vector<std::string> codes;
    for (int i = 0; i < kUploads; ++i) {
        // The filler runs from 'A' to 'h' over the 40 uploads, so no two are equal and a stored
        // backup can be traced to its upload.
        uploads.push_back(database(kSize, static_cast<char>('A' + i)));
        auto reply = upload(uploadItems(kUser, uploads.back(), kUser));
        ASSERT_EQ(reply->status, 200) << reply->body;
        codes.push_back(replyValue(reply->body, 0, "code"));
    }
    // The bound is 3896 bytes, the current backup and the one before. It is measured before a code
    // is redeemed, since that stores a backup for the second user as well.
    EXPECT_LE(heldBytes(server_.dataDir()), 2 * kSize);
    EXPECT_NE(server_.log().find("older codes given up"), std::string::npos) << server_.log();

    // The code of the upload before the current one still gives it; earlier ones are given up.
    auto previous = postForm(kBackupPath, changeBackupForm(codes[kUploads - 2], kOtherUser));
    EXPECT_EQ(replyValue(previous->body, 0, "Reward"), "gamebackup");
    EXPECT_EQ(storedBackup(kOtherUser), uploads[kUploads - 2]);
    auto early = postForm(kBackupPath, changeBackupForm(codes[0], kOtherUser));
    // A code that was given up answers with the same word as an expired one, not as unknown or
    // already used.
    EXPECT_EQ(replyValue(early->body, 0, "Error"), "erroractivedate");
    EXPECT_EQ(storedBackup(kOtherUser), uploads[kUploads - 2]);
    EXPECT_EQ(storedBackup(kUser), uploads.back());
}

class ServicesCodeExpiryTest : public ServicesTest {
protected:
    // With a lifetime of 0 seconds the code has run out by the time it is redeemed, so the test
    // need not wait. The text is a bare JSON member without braces, to be placed among other
    // settings.
    std::string moreSettings() const override { return R"("codeSeconds": 0)"; }
};

TEST_F(ServicesCodeExpiryTest, AnExpiredCodeGivesNothing) {
    const std::string own = database(1000, 'w');
    std::string code = replyValue(upload(uploadItems(kUser, database(1100, 'c'), kUser))->body, 0, "code");
    // Gives the second user something to lose, so the check at the end can show that a refused
    // code replaces nothing.
    ASSERT_EQ(upload(uploadItems(kOtherUser, own, kOtherUser))->status, 200);
    auto expired = postForm(kBackupPath, changeBackupForm(code, kOtherUser));
    EXPECT_EQ(replyValue(expired->body, 0, "Error"), "erroractivedate");
    EXPECT_EQ(replyValue(expired->body, 0, "Reward"), "<none>");
    EXPECT_EQ(storedBackup(kOtherUser), own);
    EXPECT_NE(server_.log().find("backup: changebackup: code expired"), std::string::npos);
}

TEST_F(ServicesTest, StoredBackupsNeverFollowALinkInTheDataDirectory) {
    const std::string outside = dir_.write("outside.db3", "not the server's");
    const std::string backups = server_.dataDir() + "/backups/";
    // Where the temporary file of an upload used to be, and in place of a user's backup.
    ASSERT_EQ(::symlink(outside.c_str(), (backups + kUser + ".db3.tmp").c_str()), 0);
    // Both links must be in place before any request, so that the read, the check for existence
    // and the uploads each meet one.
    ASSERT_EQ(::symlink(outside.c_str(), (backups + kOtherUser + ".db3").c_str()), 0);

    // Following the link would return the outside file's text; a link in place of a backup has to
    // count as no backup at all.
    EXPECT_EQ(postForm(kBackupPath, backupForm("downloadfile", kOtherUser))->status, 404);
    EXPECT_EQ(replyValue(postForm(kBackupPath, backupForm("existsfile", kOtherUser))->body, 0, "error"), "1");
    const std::string mine = database(1000, 'm');
    const std::string theirs = database(1000, 't');
    ASSERT_EQ(upload(uploadItems(kUser, mine, kUser))->status, 200);
    // This upload lands on the name held by the planted link, which must be replaced by a real
    // file and not written through.
    ASSERT_EQ(upload(uploadItems(kOtherUser, theirs, kOtherUser))->status, 200);

    // Writing through either link would have changed this file.
    EXPECT_EQ(readFile(outside), "not the server's");
    for (const auto& [user, bytes] : {std::pair{kUser, mine}, std::pair{kOtherUser, theirs}}) {
        SCOPED_TRACE(user);
        EXPECT_FALSE(std::filesystem::is_symlink(backups + user + ".db3"));
        EXPECT_EQ(storedBackup(user), bytes);
    }
    // Only the planted link is left beside the two backups: no temporary file of the server's.
    EXPECT_EQ(storedFiles(),
              (std::vector<std::string>{kOtherUser + ".db3", kUser + ".db3", kUser + ".db3.tmp"}));
}

TEST_F(ServicesTest, TextFromClientsNeverForgesALogLine) {
    // Once decoded, these paths hold a line feed, a carriage return with a line feed, and an
    // escape sequence that clears a terminal, followed by a backspace.
    const char* kPaths[] = {
        "/launch/api.php%0aservices: forged line",
        "/nowhere%0d%0aservices: forged line",
        "/launch/api.php%1b%5b2J%08",
    };
    for (const char* path : kPaths) {
        SCOPED_TRACE(path);
        // The form is a valid one, so the 404 comes from the path: with the extra characters it no
        // longer matches the real address.
        auto result = postRaw(path, encode(launchForm(1, 0, 0)), "application/x-www-form-urlencoded");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 404);
    }
    // The server is stopped before its log is read, so the checks below see the complete text.
    ASSERT_EQ(server_.stop(), 0);
    const std::string log = server_.log();
    // The log must show a backslash and the letter n in place of the line feed, which keeps the
    // client's text on the line it belongs to.
    EXPECT_NE(log.find("/launch/api.php\\nservices: forged line"), std::string::npos) << log;
    EXPECT_NE(log.find("/nowhere\\r\\nservices: forged line"), std::string::npos) << log;
    EXPECT_NE(log.find("/launch/api.php\\x1b[2J\\x08"), std::string::npos) << log;
    // A real line feed before the phrase would mean that the client had started a log line of its
    // own.
    EXPECT_EQ(log.find("\nservices: forged line"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
}

TEST_F(ServicesTest, AFailedUploadLeavesTheStoredBackupWhole) {
    const std::string kept = database(1000, 'k');
    ASSERT_EQ(upload(uploadItems(kUser, kept, kUser))->status, 200);
    const std::string boundary = "varnboundary";
    // Two different failures follow: 2058 bytes against a limit of 2048, then a body that breaks
    // off inside the file. Neither may touch the stored backup or leave a partial file.
    EXPECT_EQ(upload(uploadItems(kUser, database(kMaxUploadBytes + 10, 'n'), kUser))->status, 413);
    EXPECT_EQ(postRaw(std::string(kBackupPath) + "?action=uploadfile", truncatedMultipart(boundary),
                      "multipart/form-data; boundary=" + boundary)
                  ->status,
              400);
    EXPECT_EQ(storedBackup(kUser), kept);
    EXPECT_EQ(storedFiles(), std::vector<std::string>{kUser + ".db3"});
}

TEST_F(ServicesTest, KeysNeverReachTheLog) {
    // Accepted and rejected requests alike, each carrying a key or its digest.
    postForm(kBackupPath, backupForm("existsfile", kUser));
    postForm(kBackupPath, with(backupForm("existsfile", kUser), "postkey", "0"));
    postForm(kLaunchPath, launchForm(1, 0, 0));
    postForm(kLaunchPath, with(launchForm(1, 0, 0), "md5", "0"));
    upload(uploadItems(kUser, database(200, 'z'), kUser));
    // Four times the limit, so the log text written for an oversized upload is searched too.
    upload(uploadItems(kUser, database(kMaxUploadBytes * 4, 'z'), kUser));
    // The codes service is sent the digest of its key, so both forms are searched for below.
    const std::string codesDigest = signing::sha1(kCodesKey);
    postForm("/codes/api.php", {{"action", "getrewards"},
                                {"gameid", "17"},
                                {"postkey", signing::codePostKey(codesDigest, "GIFT", kUser)},
                                {"developerkey", codesDigest},
                                {"code", "GIFT"},
                                {"userhash", kUser},
                                {"gameversion", "370"},
                                {"platformid", "2"}});
    ASSERT_EQ(server_.stop(), 0) << "a clean stop";
    std::string log = server_.log();
    // An empty log would pass every search for a key below, so first make sure that something was
    // written.
    EXPECT_FALSE(log.empty());
    // Being told that the code is unknown means the request got past its signature, so the log
    // covers an accepted codes request as well.
    EXPECT_NE(log.find("codes: getrewards by " + kUser + ": unknown code"), std::string::npos) << log;
    for (const std::string& secret :
         {std::string(kPostKey), std::string(kBackupKey), keyDigest(), std::string(kCodesKey), codesDigest}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << log;
    }
}

TEST(ServicesStart, BadConfigurationsStopTheServerWithAReason) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;
    };
    const Case kCases[] = {
        {"not JSON", "{port: 1", "services.json"},
        {"no backup key", R"({"services": {"postKey": "Tq3Wz8Lm1Nc5Vb7Xk2Jh4"}})",
         "has no services.backupKey"},
        {"no post key", R"({"services": {"backupKey": "Pa9Sd3Fg7Hj1Kl5Zx2Cv8Bn4Mq6We0"}})",
         "has no services.postKey"},
        {"upload limit out of range",
         R"({"maxUploadBytes": 0, "services": {"postKey": "Tq3Wz8Lm1Nc5Vb7Xk2Jh4", "backupKey": "Pa9Sd3Fg7Hj1Kl5Zx2Cv8Bn4Mq6We0"}})",
         "out of range"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own directory and server. The directory is declared first and so
        // destroyed last, which keeps the configuration file in place while the server object
        // exists.
        TempDir dir;
        ServicesServer server;
        EXPECT_FALSE(server.start(dir.write("services.json", c.json)));
        EXPECT_NE(server.log().find(c.reason), std::string::npos) << server.log();
        // Two of the configurations contain this backup key, and the message explaining the
        // failure must not repeat it.
        EXPECT_EQ(server.log().find("Pa9Sd3Fg7Hj1Kl5Zx2Cv8Bn4Mq6We0"), std::string::npos);
    }
}

TEST(ServicesStart, TheDefaultConfigurationsPairUp) {
    // The configuration object is shared by the whole process, and the second load below reuses
    // it, so the game's values are copied out before the server's file is read.
    engine::Config& config = engine::Config::shared();
    ASSERT_TRUE(config.loadFile(VARN_SOURCE_DIR "/varn.json"));
    const std::string postKey = config.getString("services.postKey");
    const std::string backupKey = config.getString("services.backupKey");
    const std::string codesKey = config.getString("services.codesKey");
    std::vector<std::string> hosts;
    for (const char* key : {"services.lobbyHost", "services.draftLobbyHost", "services.statisticsHost",
                            "services.backupHost", "services.codesHost"}) {
        hosts.push_back(config.getString(key));
    }
    ASSERT_TRUE(config.loadFile(VARN_BIN_DIR "/varn-services.json"));
    // Two empty keys would also compare equal, so equality alone does not show that a key is set.
    EXPECT_FALSE(postKey.empty());
    EXPECT_EQ(config.getString("services.postKey"), postKey);
    EXPECT_EQ(config.getString("services.backupKey"), backupKey);
    EXPECT_FALSE(codesKey.empty());
    EXPECT_EQ(config.getString("services.codesKey"), codesKey);
    // The port is read from the server's file, while the hosts were read from the game's; all five
    // must point at that one local server.
    const std::string serverHost = "http://127.0.0.1:" + std::to_string(config.getInt("port"));
    for (const auto& host : hosts) EXPECT_EQ(host, serverHost);
    // Clears the shared object so that later tests in this process do not inherit the server's
    // settings.
    config.reset();
}

}  // namespace
}  // namespace varn::test
