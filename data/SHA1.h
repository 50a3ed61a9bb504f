// Standard SHA-1 (lowercase hex) for the user hash, request keys and signatures and the save-data
// seal. One object per digest in progress; final() leaves it ready for the next one. The digest
// itself is libcrypto's; this class keeps the game's streaming interface around it.
#pragma once

#include <istream>
#include <memory>
#include <string>

class SHA1 {
public:
    SHA1();
    ~SHA1();
    SHA1(SHA1&&) noexcept;
    SHA1& operator=(SHA1&&) noexcept;
    SHA1(const SHA1&) = delete;
    SHA1& operator=(const SHA1&) = delete;

    void reset();
    void update(const std::string& text);
    void update(std::istream& in);
    // The 40-digit digest of everything fed since the last reset; resets the object.
    std::string final();

    // Digest of one text on a fresh object.
    static std::string getString(const std::string& text);
    // The keyed digest of one text (HMAC-SHA1, RFC 2104), 40 digits like the others.
    static std::string hmac(const std::string& key, const std::string& text);
    // Digest of a file's bytes; a file that cannot be opened gives the digest of empty input.
    static std::string from_file(const std::string& path);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

std::string sha1(const std::string& text);
