// Writes the seed corpora of the services targets: the game's own requests, signed as the game
// signs them with the keys of the server's configuration, each behind the byte that picks its
// route. Usage: fuzz_services_seeds FORM_DIR MULTIPART_DIR
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ServiceSigning.h"
#include "tools/services/ServicesSettings.h"

namespace {

namespace signing = varn::test::signing;
using Form = std::vector<std::pair<std::string, std::string>>;

// Signed as a number and sent as text: main makes the languageid field from this same constant, so
// field and signature stay in step.
constexpr int kLanguage = 0;
// The route bytes are raw values, not digits: a launch seed starts with the byte 1, not the
// character '1'. The form seeds use 0 to 3, and the upload route can use 0 again because its seeds
// go to the other directory.
constexpr char kBackupRoute = 0;
constexpr char kLaunchRoute = 1;
constexpr char kCodesRoute = 2;
constexpr char kLobbyRoute = 3;
constexpr char kUploadRoute = 0;
// Forty hex digits, the length of a SHA-1 digest written out. The post keys are computed over this
// hash and the requests carry it too, so both must use the same value.
constexpr const char* kUserHash = "0123456789abcdef0123456789abcdef01234567";
constexpr const char* kGameHash = "89abcdef0123456789abcdef0123456789abcdef";
// The boundary must not turn up inside a part, or a parser would end the part there. The uploaded
// bytes, a SQLite header and a run of x, do not contain it.
constexpr const char* kBoundary = "varnfuzzboundary";

std::string encode(const Form& form) { return signing::encodeForm(form); }

// Text parts, then one file part.
std::string multipart(const Form& parts, const std::string& fileName, const std::string& bytes) {
    // Each text part is a boundary line, its header, an empty line, the value and a line break:
    // {"type", "0"} ends in an empty line, then 0. Names go in unescaped, so they must hold no
    // quotes or line breaks.
    std::string body;
    for (const auto& [name, value] : parts) {
        body += std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name +
                "\"\r\n\r\n" + value + "\r\n";
    }
    // The last boundary carries two more dashes, which end the body. With empty bytes the header's
    // empty line is followed at once by the closing boundary's line break, so the file part is
    // still there, with length zero.
    body += std::string("--") + kBoundary +
            "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" + fileName +
            "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + kBoundary + "--\r\n";
    return body;
}

void writeSeed(const std::filesystem::path& dir, const std::string& name, char route,
               const std::string& body) {
    std::filesystem::create_directories(dir);
    // Binary mode keeps the bytes as built; text mode would alter the multipart line ends on some
    // platforms.
    std::ofstream out(dir / name, std::ios::binary);
    // A char is written as one byte, so route 0 becomes a leading zero byte and the file is one
    // byte longer than the body.
    out << route << body;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 that the settings did not load; in both cases nothing has
    // been written yet.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FORM_DIR MULTIPART_DIR\n", argv[0]);
        return 2;
    }
    // The digests and signatures below come from this file's keys, so the seeds have to be written
    // again when a key there changes.
    auto settings = services::ServicesSettings::load(VARN_SOURCE_DIR "/tools/services/varn-services.json");
    if (!settings) return 1;
    const std::string keyDigest = signing::sha1(settings->backupKey);
    const std::string language = std::to_string(kLanguage);
    const std::string gameId = std::to_string(signing::kGameId);
    const std::string platformId = std::to_string(signing::kPlatformId);
    // Shared by existsfile, downloadfile and both uploads, which all send the same language, key
    // digest and user hash.
    const std::string backupKey = signing::backupPostKey(kLanguage, keyDigest, kUserHash);

    const std::filesystem::path formDir = argv[1];
    for (const char* action : {"existsfile", "downloadfile"}) {
        writeSeed(formDir, action, kBackupRoute,
                  encode({{"action", action},
                          {"gameid", gameId},
                          {"platformid", platformId},
                          {"languageid", language},
                          {"postkey", backupKey},
                          {"developerkey", keyDigest},
                          {"userhash", kUserHash}}));
    }
    // The code is both signed and sent, so the two uses have to be the same string.
    const std::string code = "ABCD1234";
    writeSeed(formDir, "changebackup", kBackupRoute,
              encode({{"action", "changebackup"},
                      {"gameid", gameId},
                      {"postkey", signing::codePostKey(keyDigest, code, kUserHash)},
                      {"developerkey", keyDigest},
                      {"code", code},
                      {"userhash", kUserHash},
                      {"gameversion", std::to_string(signing::kGameVersion)},
                      {"platformid", platformId}}));
    // The third argument of statisticsMd5 repeats the value of the request's own id field: "1" for
    // actionid here, "3" for breakid below. Changing one without the other breaks the signature.
    writeSeed(formDir, "setlaunch", kLaunchRoute,
              encode({{"action", "setlaunch"},
                      {"gameid", gameId},
                      {"platformid", platformId},
                      {"languageid", language},
                      {"actionid", "1"},
                      {"value1", "0"},
                      {"value2", "0"},
                      {"md5", signing::statisticsMd5(settings->postKey, kLanguage, "1")},
                      {"postkey", settings->postKey}}));
    writeSeed(formDir, "setbreak", kLaunchRoute,
              encode({{"action", "setbreak"},
                      {"gameid", gameId},
                      {"platformid", platformId},
                      {"languageid", language},
                      {"breakid", "3"},
                      {"md5", signing::statisticsMd5(settings->postKey, kLanguage, "3")},
                      {"postkey", settings->postKey}}));
    // Two battles in one request: every list below has two entries, matched by position, so battle
    // 1 has gametime 100 and iswin 1, battle 2 has 200 and 0. The signature covers the whole
    // string "1:2", not the single ids.
    const std::string ids = "1:2";
    writeSeed(formDir, "setbattle", kLaunchRoute,
              encode({{"action", "setbattle"},
                      {"gameid", gameId},
                      {"platformid", platformId},
                      {"languageid", language},
                      {"id", ids},
                      {"gametime", "100:200"},
                      {"iswin", "1:0"},
                      {"raiting", "250:240"},
                      {"gametype", "0:1"},
                      {"startcards", "5:5"},
                      {"endcards", "0:2"},
                      {"playrounds", "4:6"},
                      {"playerdeckid", "1:2"},
                      {"fractiontag", "0:3"},
                      {"md5", signing::statisticsMd5(settings->postKey, kLanguage, ids)},
                      {"postkey", settings->postKey},
                      {"userhash", kUserHash}}));

    // Built like changebackup, but from codesKey instead of backupKey, in both the post key and
    // the developerkey field.
    const std::string codesDigest = signing::sha1(settings->codesKey);
    writeSeed(formDir, "getrewards", kCodesRoute,
              encode({{"action", "getrewards"},
                      {"gameid", gameId},
                      {"postkey", signing::codePostKey(codesDigest, "VARNCREDITS50", kUserHash)},
                      {"developerkey", codesDigest},
                      {"code", "VARNCREDITS50"},
                      {"userhash", kUserHash},
                      {"gameversion", std::to_string(signing::kGameVersion)},
                      {"platformid", platformId}}));
    const std::string lobbyKey = signing::sha1(settings->postKey);
    writeSeed(formDir, "creategame", kLobbyRoute,
              encode({{"action", "creategame"},
                      {"postkey", lobbyKey},
                      {"username", "player"},
                      {"avatarname", "a_default"},
                      {"rank", "1200"},
                      {"backgroundtag", "1"},
                      {"userhash", kUserHash},
                      {"languagetag", "0"},
                      {"ostag", "2"}}));
    writeSeed(
        formDir, "getlistgames", kLobbyRoute,
        encode(
            {{"action", "getlistgames"}, {"postkey", lobbyKey}, {"gameid", "0"}, {"userhash", kUserHash}}));
    // The battle messages: fields and lists as the link sends them.
    const Form game = {{"gameid", "12345"}, {"gamehash", kGameHash}};
    const std::vector<std::pair<const char*, Form>> battle = {
        {"setcardspack",
         {{"cardname", "uef_a:bae_b"}, {"cardback", "Cardback_UEF"}, {"fractionfilter", "110000"}}},
        {"setcardsposition",
         {{"gameround", "1"}, {"cardtag", "20001:20002"}, {"areatag", "2:6"}, {"cardtaginarea", "1:1"}}},
        {"setcardstep", {{"cardactive", "30001:30001"}, {"cardtarget", "0:20004"}, {"gamestep", "0:1"}}},
        {"getcardstep", {{"gamestep", "2"}}},
        {"setemotion", {{"emotionname", "emote_uef_1"}}},
    };
    // Puts each form together in a fixed order: action, the two game fields, the message's own
    // fields, usertag. For getcardstep that gives action, gameid, gamehash, gamestep=2, usertag=0.
    for (const auto& [action, fields] : battle) {
        Form form = {{"action", action}};
        form.insert(form.end(), game.begin(), game.end());
        form.insert(form.end(), fields.begin(), fields.end());
        form.emplace_back("usertag", "0");
        writeSeed(formDir, action, kLobbyRoute, encode(form));
    }

    const std::filesystem::path multipartDir = argv[2];
    const Form uploadParts = {
        {"gameid", gameId}, {"languageid", language}, {"platformid", platformId}, {"developerkey", keyDigest},
        {"type", "0"},      {"postkey", backupKey}};
    // The explicit length 16 keeps the zero byte that ends the SQLite header; built from the bare
    // literal, the string would stop after 15 characters. With the 200 filler bytes the file is
    // 216 bytes long.
    writeSeed(
        multipartDir, "upload", kUploadRoute,
        multipart(uploadParts, kUserHash, std::string("SQLite format 3\0", 16) + std::string(200, 'x')));
    writeSeed(multipartDir, "upload-empty", kUploadRoute, multipart(uploadParts, kUserHash, ""));
    return 0;
}
