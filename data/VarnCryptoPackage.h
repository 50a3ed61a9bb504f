// Makes the enciphered twins of an app package's plain data files: every file under the plain trees
// that the data-file table names gets its twin under the matching "crypto" tree, named by the
// table's rules (".json" and ".varn" become ".cvarn", names without an extension gain ".cvarn";
// campaign text files keep their name and stay plain, because they are read without deciphering).
// Twins whose source is gone are removed, so the enciphered trees always mirror the plain ones.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/VarnDataFileKey.h"

class VarnCryptoPackage {
public:
    struct Twin {
        std::string path;  // relative to the package, '/' separated
        bool encipher = true;
    };
    struct Result {
        int written = 0;
        int unchanged = 0;
        int removed = 0;
        int skipped = 0;
        int failed = 0;
    };

    // (plain tree, enciphered tree) pairs taken from the data-file table, e.g. ("datacard",
    // "cryptodatacard").
    static std::vector<std::pair<std::string, std::string>> trees();
    // The twin of a plain file given relative to the package; nullopt for files outside the plain
    // trees and for names the table cannot reach (another extension, hidden files).
    static std::optional<Twin> twinOf(const std::string& plainRelative);

    // Returns false when any file could not be read or written; every problem is logged.
    static bool build(const std::string& packageDir, const VarnDataFileKey& key, Result* result = nullptr);
};
