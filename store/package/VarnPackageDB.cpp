// Builds the packaged data base "Varn0.db3" from the SQL files of resources/db: runs them in the
// order given into a new file, adds GameCrypto's rows with the configured chain start, seals the
// five sets with the configured key and moves the result into place only when all of it worked.
//
// usage: varn_package_db <config.json> <output file> <sql file>...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Config.h"
#include "store/VarnDBConnection.h"
#include "store/VarnSeal.h"
#include "store/VarnWorkingDB.h"

namespace {

constexpr int kArgumentsBeforeSql = 3;

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

bool build(const std::string& path, int count, char** files) {
    VarnDBConnection db;
    if (!db.create(path)) return false;
    for (int i = 0; i < count; ++i) {
        std::string sql;
        if (!readText(files[i], sql)) {
            std::fprintf(stderr, "varn_package_db: cannot read %s\n", files[i]);
            return false;
        }
        if (!db.exec(sql)) {
            std::fprintf(stderr, "varn_package_db: %s: %s\n", files[i], db.errorMessage().c_str());
            return false;
        }
    }
    auto version = db.query("select VersionInfo from GameVersion where Id = 1");
    if (!version.ok || version.empty() || version.integer(0, 0) != VarnWorkingDB::kCurrentVersion) {
        std::fprintf(stderr, "varn_package_db: the SQL does not set version %d\n",
                     VarnWorkingDB::kCurrentVersion);
        return false;
    }
    VarnDBTransaction transaction(db);
    if (!transaction.begun() || !varn_seal::insertSeeds(db, VarnWorkingDB::kSealSetCount) ||
        !varn_seal::sealAll(db, false) || !transaction.commit()) {
        std::fprintf(stderr, "varn_package_db: sealing failed\n");
        return false;
    }
    return db.exec("VACUUM");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= kArgumentsBeforeSql) {
        std::fprintf(stderr, "usage: varn_package_db <config.json> <output file> <sql file>...\n");
        return 2;
    }
    if (!engine::Config::shared().loadFile(argv[1])) return 1;
    const std::filesystem::path output = argv[2];
    const std::filesystem::path building = output.string() + ".building";
    std::error_code error;
    std::filesystem::remove(building, error);
    if (!build(building.string(), argc - kArgumentsBeforeSql, argv + kArgumentsBeforeSql)) {
        std::filesystem::remove(building, error);
        return 1;
    }
    std::filesystem::rename(building, output, error);
    if (error) {
        std::fprintf(stderr, "varn_package_db: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
