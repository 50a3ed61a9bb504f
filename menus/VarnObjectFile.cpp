/*
 * Finds, reads and parses a data file, then passes its members one at a time to the caller's
 * visitor. Both readMembers overloads end in visitAll and differ only in how they name the file.
 */
#include "menus/VarnObjectFile.h"

#include "data/VarnWorkingCrypto.h"
#include "engine/base/Ref.h"
#include "engine/network/JsonReader.h"
#include "engine/platform/Log.h"

namespace {

bool visitAll(const std::string& path, const std::string& contents,
              const VarnObjectFile::MemberVisitor& visit) {
    // The whole text is parsed before the first visit, so a malformed file never leaves the caller
    // with half its members.
    const auto objects = engine::JsonReader::parse(contents);
    if (!objects) {
        engine::log("VarnObjectFile: data file \"%s\" not read", path.c_str());
        return false;
    }
    for (const auto& object : *objects) {
        for (const auto& member : object.members) visit(member);
    }
    return true;
}

}  // namespace

std::string VarnObjectFile::namedPath(enumVarnCryptoPathTag tag, const std::string& name) {
    if (!VarnCryptoPath::isPlainName(name)) return {};
    std::string path = VarnCryptoPath::sharedCryptoPath()->getCryptoPath(tag);
    const size_t slot = path.find("%s");
    // Only the first slot is filled: "a/%s.json" with "gold" gives "a/gold.json". A pattern
    // without a slot comes back unchanged.
    if (slot != std::string::npos) path.replace(slot, 2, name);
    return path;
}

bool VarnObjectFile::readMembers(const std::string& path, const MemberVisitor& visit) {
    if (path.empty()) return false;
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    return visitAll(path, reader->getFileData(path), visit);
}

bool VarnObjectFile::readMembers(enumVarnCryptoPathTag tag, const MemberVisitor& visit) {
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    return visitAll(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(tag), reader->getFileData(tag), visit);
}
