// The codes service of varn-services, sent getrewards as the codes screen builds it: each code
// gives its reward once per user hash, the error words the screen knows, a code typed with '&',
// '=' or '%' arriving as typed, and the requests and code lists the service refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/network/JsonReader.h"
#include "tests/support/ServiceSigning.h"
#include "tests/tools/services/LoopbackClient.h"
#include "tests/tools/services/ServicesTestSupport.h"

namespace varn::test {
namespace {

constexpr const char* kCodesPath = "/codes/api.php";
// Hashes stand in for users here because the service refuses a userhash that is not shaped like
// one, as the "not a user hash" case below shows.
const std::string kUser = signing::sha1("player one");
const std::string kOtherUser = signing::sha1("player two");

// Past the year 2100 and at the first second of 1970.
constexpr const char* kCodes = R"([
    {"code": "GIFT50", "reward": "credit_50"},
    {"code": "A&B=C%", "reward": "item_booster5"},
    {"code": "NEWGAME", "reward": "a_default", "minGameVersion": 371},
    {"code": "LATE", "reward": "credit_10", "activeUntil": 1},
    {"code": "EARLY", "reward": "credit_10", "activeFrom": 4102444800}
])";

size_t objectsIn(const std::string& body) {
    // A body that does not parse counts as 0 objects, so a check for 1 fails on broken JSON as
    // well as on an empty list.
    auto objects = engine::JsonReader::parse(body);
    return objects ? objects->size() : 0;
}

class CodesTest : public ServicesTest {
protected:
    void SetUp() override {
        // The file has to be written before the base SetUp, because moreSettings puts codesFile_
        // into the server's settings and would otherwise give an empty path.
        codesFile_ = dir_.write("codes.json", kCodes);
        ServicesTest::SetUp();
    }
    // A bare JSON member with no braces and no trailing comma, so that a derived fixture can
    // append ", ..." and more members of its own.
    std::string moreSettings() const override { return R"("codesFile": ")" + codesFile_ + "\""; }

    static std::string codesKeyDigest() { return signing::sha1(kCodesKey); }

    // getrewards in the codes screen's field order, signed.
    static Form rewardsForm(const std::string& code, const std::string& userHash) {
        // The postkey is signed over the key digest, the code and the user hash only. Changing one
        // of those fields afterwards leaves a stale signature, while changing action or
        // gameversion does not. RefusedRequestsRedeemNothing relies on both.
        return {{"action", "getrewards"},
                {"gameid", "17"},
                {"postkey", signing::codePostKey(codesKeyDigest(), code, userHash)},
                {"developerkey", codesKeyDigest()},
                {"code", code},
                {"userhash", userHash},
                {"gameversion", std::to_string(signing::kGameVersion)},
                {"platformid", "2"}};
    }

    std::string codesFile_;
};

TEST_F(CodesTest, EachCodeGivesItsRewardOncePerUserHash) {
    const std::string third = signing::sha1("player three");
    struct Case {
        const char* name;
        const char* code;
        std::string user;
        const char* key;
        const char* value;
    };
    // The cases share one server and database, so their order matters: "the same code again" is
    // refused only because the case before it redeemed GIFT50 for kUser. "A" is what remains of
    // "A&B=C%" when a raw '&' ends the field. Unknown codes also count towards the guess limits
    // that CodeGuessesTest checks, so many more errorcode cases from one user could turn into 429
    // replies.
    const Case kCases[] = {
        {"a code", "GIFT50", kUser, "Reward", "credit_50"},
        {"the same code again", "GIFT50", kUser, "Error", "receivedcode"},
        {"the same code on another device", "GIFT50", kOtherUser, "Reward", "credit_50"},
        {"a code with '&', '=' and '%' as typed", "A&B=C%", kUser, "Reward", "item_booster5"},
        {"what a body built without encoding would carry", "A", kUser, "Error", "errorcode"},
        {"another letter case", "gift50", third, "Reward", "credit_50"},
        {"another letter case, once per user hash", "Gift50", third, "Error", "receivedcode"},
        {"a code for a newer game", "NEWGAME", kUser, "Error", "errorgameversion"},
        {"a code past its date", "LATE", kUser, "Error", "erroractivedate"},
        {"a code before its date", "EARLY", kUser, "Error", "erroractivedate"},
        {"a backup code", "ORVK-AAAA-BBBB-CCCC", kUser, "Error", "errorcode"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto reply = postForm(kCodesPath, rewardsForm(c.code, c.user));
        ASSERT_TRUE(reply);
        // A code that is turned down is still a 200 with the word under "Error". The 4xx replies
        // further down carry theirs under lower-case "error".
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(replyValue(reply->body, 0, c.key), c.value) << reply->body;
        EXPECT_EQ(objectsIn(reply->body), 1u) << reply->body;
    }
    // The rowid order is the order of redemption. Only the four rewarded cases leave a row, and
    // the last one holds the list's spelling GIFT50 although the user typed "gift50".
    EXPECT_EQ(query("SELECT Code || ' ' || UserHash FROM PromoRedemptions ORDER BY rowid"),
              (std::vector<std::string>{"GIFT50 " + kUser, "GIFT50 " + kOtherUser, "A&B=C% " + kUser,
                                        "GIFT50 " + third}));
}

TEST_F(CodesTest, TheBodyAsTheCodesScreenSpellsItOut) {
    const std::string code = "A&B=C%";
    // The signature covers the code as typed while the body carries it percent-encoded: %26 is
    // '&', %3D is '=' and %25 is '%'. The service therefore has to decode the field before it
    // checks the postkey.
    const std::string body =
        "action=getrewards&gameid=17&postkey=" + signing::codePostKey(codesKeyDigest(), code, kUser) +
        "&developerkey=" + codesKeyDigest() + "&code=A%26B%3DC%25&userhash=" + kUser +
        "&gameversion=370&platformid=2";
    auto reply = postRaw(kCodesPath, body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, R"([{"Reward":"item_booster5"}])");
}

TEST_F(CodesTest, RefusedRequestsRedeemNothing) {
    const std::string otherKey = signing::sha1("another game's key");
    struct Case {
        const char* name;
        Form form;
        int status;
        const char* word;
        const char* logLine;
    };
    // Each case spoils one thing. The first signs again with the other key, so the signature
    // agrees with its own form and only the key is wrong. "../x" is signed as sent, so its shape
    // is what gets it refused. The form without a code is answered with missingfield, not
    // badsignature, and "370a" shows that leading digits do not make a number.
    const Case kCases[] = {
        {"another developer key",
         with(with(rewardsForm("GIFT50", kUser), "developerkey", otherKey), "postkey",
              signing::codePostKey(otherKey, "GIFT50", kUser)),
         403, "badsignature", "codes: getrewards rejected: bad signature"},
        {"the key itself", with(rewardsForm("GIFT50", kUser), "developerkey", kCodesKey), 403, "badsignature",
         "codes: getrewards rejected: bad signature"},
        {"signed over another code", with(rewardsForm("GIFT50", kUser), "code", "A&B=C%"), 403,
         "badsignature", "codes: getrewards rejected: bad signature"},
        {"signed for another user", with(rewardsForm("GIFT50", kUser), "userhash", kOtherUser), 403,
         "badsignature", "codes: getrewards rejected: bad signature"},
        {"no code", without(rewardsForm("GIFT50", kUser), "code"), 400, "missingfield",
         "codes: getrewards rejected: no field code"},
        {"not a user hash", with(rewardsForm("GIFT50", "../x"), "userhash", "../x"), 400, "baduserhash",
         "codes: getrewards rejected: not a user hash"},
        {"game version not a number", with(rewardsForm("GIFT50", kUser), "gameversion", "370a"), 400,
         "badfield", "codes: getrewards rejected: field gameversion is not a number"},
        {"unknown action", with(rewardsForm("GIFT50", kUser), "action", "getcodes"), 400, "unknownaction",
         "codes: unknown action"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto reply = postForm(kCodesPath, c.form);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_EQ(replyValue(reply->body, 0, "error"), c.word) << reply->body;
        EXPECT_NE(server_.log().find(c.logLine), std::string::npos) << server_.log();
    }
    EXPECT_EQ(query("SELECT COUNT(*) FROM PromoRedemptions"), std::vector<std::string>{"0"});
    // The same user and code still work afterwards, so the refused requests neither used the code
    // up nor blocked the user.
    EXPECT_EQ(replyValue(postForm(kCodesPath, rewardsForm("GIFT50", kUser))->body, 0, "Reward"), "credit_50");
}

// The server's clock in a file of the test's: time moves when the test says, without waiting.
class CodeGuessesTest : public CodesTest {
protected:
    // In seconds, and between the activeUntil of LATE and the activeFrom of EARLY, so both codes
    // stay outside their dates however the tests here advance the clock.
    static constexpr long long kStart = 1'700'000'000;
    // This and kPerMinute state the limits expected of the server. This fixture does not send them
    // as settings, so they have to change together with the server's own.
    static constexpr int kFree = 5;
    static constexpr int kPerMinute = 3;
    static constexpr int kMinute = 60;
    static constexpr int kHour = 3600;

    void SetUp() override {
        // Written before the base SetUp for the same reason as the codes file: moreSettings needs
        // the path when the settings are put together.
        clockFile_ = dir_.write("clock.txt", std::to_string(kStart));
        CodesTest::SetUp();
    }
    std::string moreSettings() const override {
        return CodesTest::moreSettings() + R"(, "clockFile": ")" + clockFile_ + "\"";
    }
    void advance(long long seconds) {
        // now_ mirrors what the clock file holds, so steps add up: advance(59) and then advance(1)
        // leave the clock 60 seconds past kStart.
        now_ += seconds;
        dir_.write("clock.txt", std::to_string(now_));
    }
    // Status and the word of the reply, "Error" or "error" as the reply names it.
    static std::string outcome(int status, const std::string& body) {
        std::string word = replyValue(body, 0, "Error");
        if (word == "<none>") word = replyValue(body, 0, "error");
        if (word == "<none>") word = replyValue(body, 0, "Reward");
        return std::to_string(status) + " " + word;
    }
    std::string guess(const std::string& code, const std::string& user) {
        auto reply = postForm(kCodesPath, rewardsForm(code, user));
        return reply ? outcome(reply->status, reply->body) : "no reply";
    }
    std::string guessFrom(const char* address, const std::string& code, const std::string& user) {
        auto reply = postFrom(address, server_.port(), kCodesPath, rewardsForm(code, user));
        return outcome(reply.status, reply.body);
    }

    std::string clockFile_;
    long long now_ = kStart;
};

TEST_F(CodeGuessesTest, AUserGuessingIsSlowedAndTheRightCodeComesThroughAfterAMinute) {
    std::vector<std::string> answers;
    // The clock stands still during the loop, so no allowance comes back between guesses.
    for (int i = 0; i < 20; ++i) answers.push_back(guess("WRONG" + std::to_string(i), kUser));
    // 5 free guesses and 3 for the minute give 8 answers of errorcode. The resize then appends 12
    // refusals to make 20.
    std::vector<std::string> expected(kFree + kPerMinute, "200 errorcode");
    expected.resize(20, "429 toomanyguesses");
    EXPECT_EQ(answers, expected);
    EXPECT_NE(
        server_.log().find("codes: getrewards by " + kUser + " refused: too many wrong codes from this user"),
        std::string::npos)
        << server_.log();

    // The right code and a backup code are held back as well until the minute is over.
    EXPECT_EQ(guess("GIFT50", kUser), "429 toomanyguesses");
    // Wrong codes sent to the codes service hold back the backup service too, so the count for a
    // user is shared between them.
    auto backup = postForm("/backup/api.php", changeBackupForm("ORVK-AAAA-BBBB-CCCC", kUser));
    EXPECT_EQ(outcome(backup->status, backup->body), "429 toomanyguesses");
    // Second 59 is still refused and second 60 is let through. The held-back tries in between do
    // not start the wait again.
    advance(kMinute - 1);
    EXPECT_EQ(guess("GIFT50", kUser), "429 toomanyguesses");
    advance(1);
    EXPECT_EQ(guess("GIFT50", kUser), "200 credit_50");
    // One row, from the last try: the right codes sent while held back redeemed nothing.
    EXPECT_EQ(query("SELECT COUNT(*) FROM PromoRedemptions"), std::vector<std::string>{"1"});
    // An hour without a wrong code, and the free guesses are back.
    advance(kHour);
    // Five answers in a row at one clock time are more than the 3 a minute allows, so the free
    // guesses must have returned. Repeating the same wrong code is enough here.
    for (int i = 0; i < kFree; ++i) EXPECT_EQ(guess("WRONG", kUser), "200 errorcode");
}

TEST_F(CodeGuessesTest, OneAddressGuessingForManyUsersIsSlowedAsOne) {
    // Every guess comes from a new user hash, so no user has more than one wrong code and only the
    // count for the address reaches 8.
    for (int i = 0; i < kFree + kPerMinute; ++i) {
        EXPECT_EQ(guessFrom("127.0.0.5", "WRONG", signing::sha1("made up " + std::to_string(i))),
                  "200 errorcode");
    }
    const std::string fresh = signing::sha1("fresh user");
    // The right code is refused for a user with no wrong guesses at all. That refusal uses up
    // nothing, as the same user gets the reward from the other address.
    EXPECT_EQ(guessFrom("127.0.0.5", "GIFT50", fresh), "429 toomanyguesses");
    EXPECT_NE(server_.log().find("refused: too many wrong codes from this address"), std::string::npos);
    // The same user on another address is not held back by this one.
    EXPECT_EQ(guessFrom("127.0.0.6", "GIFT50", fresh), "200 credit_50");
    advance(kMinute);
    EXPECT_EQ(guessFrom("127.0.0.5", "GIFT50", kUser), "200 credit_50");
}

// Uses no fixture, because ServicesTest is for a running server and here start has to fail.
TEST(CodesStart, BadListsOfCodesStopTheServerWithAReason) {
    struct Case {
        const char* name;
        const char* codes;
        const char* reason;
    };
    // Entries are counted from 0, and for a duplicate the later one is named: the second "A" is
    // entry 1. Codes are compared without regard to case, as in redeeming, so "Ab" and "aB" clash.
    // The overlong code has 21 letters.
    const Case kCases[] = {
        {"no file", nullptr, "cannot read the codes file"},
        {"not a list", R"({"code": "A", "reward": "credit_1"})", "is not a list of codes"},
        {"no reward", R"([{"code": "A"}])", "entry 0 is not a code of its own"},
        {"a code twice", R"([{"code": "A", "reward": "credit_1"}, {"code": "A", "reward": "credit_2"}])",
         "entry 1 is not a code of its own"},
        {"a code twice in two letter cases",
         R"([{"code": "Ab", "reward": "credit_1"}, {"code": "aB", "reward": "credit_2"}])",
         "entry 1 is not a code of its own"},
        {"a code longer than the keyboard takes",
         R"([{"code": "ABCDEFGHIJKLMNOPQRSTU", "reward": "credit_1"}])", "entry 0 is not a code of its own"},
        {"a reward that is a path", R"([{"code": "A", "reward": "../credit_1"}])",
         "entry 0 is not a code of its own"},
        {"a date that is text", R"([{"code": "A", "reward": "credit_1", "activeUntil": "soon"}])",
         "entry 0 is not a code of its own"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // A null codes entry writes nothing and names a path that does not exist in the fresh
        // directory.
        std::string codesFile =
            c.codes ? dir.write("codes.json", c.codes) : (dir.path() / "missing.json").string();
        // Both service keys are filled in, which leaves the codes file as the thing to refuse.
        std::string config =
            std::string(R"({"codesFile": ")") + codesFile +
            R"(", "services": {"postKey": "Tq3Wz8Lm1Nc5Vb7Xk2Jh4", "backupKey": "Pa9Sd3Fg7Hj1Kl5Zx2Cv8Bn4Mq6We0"}})";
        ServicesServer server;
        EXPECT_FALSE(server.start(dir.write("services.json", config)));
        // A failed start alone could have another cause, so the log must also give the reason
        // expected for this list.
        EXPECT_NE(server.log().find(c.reason), std::string::npos) << server.log();
    }
}

}  // namespace
}  // namespace varn::test
