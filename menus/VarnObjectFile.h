// Data files that are an array of flat JSON objects (the shop's item and pack files, the rarity
// odds): read through the data-file reader and handed to the caller member by member, in written
// order, so that a later value of a key overwrites an earlier one as the caller stores them.
#pragma once

#include <functional>
#include <string>

#include "data/VarnCryptoPath.h"

namespace engine {
struct JsonMember;
}

class VarnObjectFile {
public:
    using MemberVisitor = std::function<void(const engine::JsonMember&)>;

    // The path of the tag's pattern with its one "%s" replaced by the name; empty for a name that
    // could lead the path out of its folder (the caller logs it as its own kind of name).
    static std::string namedPath(enumVarnCryptoPathTag tag, const std::string& name);
    // Every member of every object of the file; false, with nothing visited, for an empty path or
    // (logged) a file that cannot be read or is not such a file.
    static bool readMembers(const std::string& path, const MemberVisitor& visit);
    static bool readMembers(enumVarnCryptoPathTag tag, const MemberVisitor& visit);
};
