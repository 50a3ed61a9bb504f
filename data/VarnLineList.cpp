/*
 * Cuts text into its non-empty lines. Both read methods fetch the whole file through a short-lived
 * reader and pass the bytes to the same splitter, so an unreadable file gives an empty list.
 */
#include "data/VarnLineList.h"

#include "data/VarnWorkingCrypto.h"

std::vector<std::string> VarnLineList::split(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            if (!line.empty()) lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before gathering the
            // next line.
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> VarnLineList::readTag(enumVarnCryptoPathTag tag) {
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    return split(reader->getFileData(tag));
}

std::vector<std::string> VarnLineList::readPath(const std::string& path) {
    engine::RefPtr<VarnWorkingCrypto> reader(VarnWorkingCrypto::create());
    return split(reader->getFileData(path));
}
