// Line lists among the data files (the card list, the decks of a mission): one entry per line. A
// line feed ends a line, carriage returns are dropped, empty lines are skipped and a last line
// without a line feed still counts, so a file edited on any system reads the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/VarnCryptoPath.h"

class VarnLineList {
public:
    static std::vector<std::string> split(std::string_view text);
    // The lines of a data file named by a tag without placeholders, read through the data-file
    // reader (deciphered while the enciphered files are in use); empty when it cannot be read.
    static std::vector<std::string> readTag(enumVarnCryptoPathTag tag);
    // The lines of a data file at a path, read the same way.
    static std::vector<std::string> readPath(const std::string& path);
};
