/*
 * Feeds text or streams to a libcrypto digest context and returns the result as hex. The
 * constructor and final() both go through reset(), so an object is ready for input straight away
 * and after each digest. Failures are logged, not thrown, and show in the result as an empty
 * string instead of 40 digits.
 */
#include "data/SHA1.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace {

constexpr size_t kChunkSize = 64;
constexpr char kHexDigits[] = "0123456789abcdef";

struct ContextDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

std::string toHex(const unsigned char* digest, unsigned int length) {
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHexDigits[digest[i] >> 4]);
        hex.push_back(kHexDigits[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace

// Defined here so that the header needs no libcrypto types. The destructor and the moves are
// defaulted below this point because unique_ptr needs the complete type to delete it.
struct SHA1::Context {
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> ctx{EVP_MD_CTX_new()};
    bool ready = false;
};

SHA1::SHA1() : context_(std::make_unique<Context>()) { reset(); }
SHA1::~SHA1() = default;
SHA1::SHA1(SHA1&&) noexcept = default;
SHA1& SHA1::operator=(SHA1&&) noexcept = default;

void SHA1::reset() {
    // A moved-from object has no context. update() and final() use it unchecked, so such an object
    // must be reset first.
    if (!context_) context_ = std::make_unique<Context>();
    // Stays false if the context could not be allocated or started; update() then drops its input
    // and final() returns an empty string.
    context_->ready = context_->ctx && EVP_DigestInit_ex(context_->ctx.get(), EVP_sha1(), nullptr) == 1;
    if (!context_->ready) engine::log("SHA1: digest initialisation failed");
}

void SHA1::update(const std::string& text) {
    std::istringstream in(text);
    update(in);
}

void SHA1::update(std::istream& in) {
    std::array<char, kChunkSize> chunk;
    while (in) {
        in.read(chunk.data(), chunk.size());
        // A short last read sets the stream's fail state but still delivers bytes, so the count
        // decides, not the stream: 100 bytes arrive as 64 and then 36.
        std::streamsize got = in.gcount();
        if (got > 0 && context_->ready) {
            EVP_DigestUpdate(context_->ctx.get(), chunk.data(), static_cast<size_t>(got));
        }
    }
}

std::string SHA1::final() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!context_->ready || EVP_DigestFinal_ex(context_->ctx.get(), digest.data(), &length) != 1) {
        engine::log("SHA1: digest failed");
        length = 0;
    }
    // The digest is already in the local array, so the context can be restarted before the hex is
    // built.
    reset();
    return toHex(digest.data(), length);
}

std::string SHA1::getString(const std::string& text) {
    SHA1 digest;
    digest.update(text);
    return digest.final();
}

std::string SHA1::hmac(const std::string& key, const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // HMAC returns null on failure, which leads to an empty string here as well.
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length)) {
        engine::log("SHA1: keyed digest failed");
        length = 0;
    }
    return toHex(digest.data(), length);
}

std::string SHA1::from_file(const std::string& path) {
    SHA1 digest;
    std::ifstream in(path, std::ios::binary);
    if (in) digest.update(in);
    return digest.final();
}

std::string sha1(const std::string& text) { return SHA1::getString(text); }
