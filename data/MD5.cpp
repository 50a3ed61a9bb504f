/*
 * Digests a byte stream in blocks of 64 bytes and returns the result as hex. MD5Update collects
 * bytes in the buffer and passes each full block to Transform, which mixes it into the four state
 * words. MD5Final pads through the same MD5Update, so the last block takes the same path. MD5Init
 * must come before the first update, because a newly built object has an all-zero state, and again
 * before an object is reused, because MD5Final does not reset it.
 */
#include "data/MD5.h"

namespace {

constexpr std::array<uint64_t, 4> kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
constexpr size_t kLengthFieldSize = 8;
// Padding stops at byte 56 of a block, so the 8 length bytes end exactly at 64.
constexpr size_t kPadTarget = 56;
constexpr char kHexDigits[] = "0123456789abcdef";

// Additive constants (integer part of 2^32 * |sin(i)|) and shift amounts, step by step.
constexpr uint64_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
// One row per round; the column is the step modulo 4.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint64_t roundF(uint64_t b, uint64_t c, uint64_t d) { return (b & c) | (~b & d); }
uint64_t roundG(uint64_t b, uint64_t c, uint64_t d) { return (b & d) | (c & ~d); }
uint64_t roundH(uint64_t b, uint64_t c, uint64_t d) { return b ^ c ^ d; }
// The complement flips all 64 bits, so even with small inputs this round sets bits in the high
// half, which the later sums and rotations take up.
uint64_t roundI(uint64_t b, uint64_t c, uint64_t d) { return c ^ (b | ~d); }

// A 32-bit rotation applied to a 64-bit value: what leaves the low half is not dropped.
uint64_t rotateLeft(uint64_t t, int s) { return (t << s) | (t >> (32 - s)); }

// Message word of step i in each round.
size_t messageIndex(int round, int i) {
    // Each round uses every one of the 16 words once, in its own order: round 1 begins 1, 6, 11,
    // 0, round 2 begins 5, 8, 11, 14 and round 3 begins 0, 7, 14, 5.
    switch (round) {
        case 0:
            return static_cast<size_t>(i);
        case 1:
            return static_cast<size_t>((1 + 5 * i) % 16);
        case 2:
            return static_cast<size_t>((5 + 3 * i) % 16);
        default:
            return static_cast<size_t>((7 * i) % 16);
    }
}

}  // namespace

void MD5::MD5Init() {
    state_ = kInitialState;
    count_ = {};
    buffer_ = {};
}

void MD5::MD5Update(const unsigned char* data, size_t length) {
    // The bytes already waiting in the buffer, worked out before the count is raised. After 70
    // bytes the count is 560 bits, and 70 % 64 leaves 6.
    size_t index = static_cast<size_t>((count_[0] >> 3) % kBlockSize);
    const uint64_t bits = static_cast<uint64_t>(length) << 3;
    count_[0] += bits;
    // An unsigned sum smaller than what was added has wrapped round.
    if (count_[0] < bits) ++count_[1];
    count_[1] += static_cast<uint64_t>(length) >> 29;
    for (size_t i = 0; i < length; ++i) {
        buffer_[index++] = data[i];
        if (index == kBlockSize) {
            Transform(state_, buffer_.data());
            index = 0;
        }
    }
}

std::string MD5::MD5Final() {
    unsigned char lengthField[kLengthFieldSize];
    // The length is taken before padding, because MD5Update counts the padding bytes too.
    DWordToByte(lengthField, count_.data(), kLengthFieldSize);
    const size_t index = static_cast<size_t>((count_[0] >> 3) % kBlockSize);
    // At least one byte is added, since the 0x80 marker must fit: index 3 gives 53, index 60 gives
    // 60, and index 56 gives 64, the most the padding array holds.
    const size_t padLength = index < kPadTarget ? kPadTarget - index : kBlockSize + kPadTarget - index;
    unsigned char padding[kBlockSize] = {0x80};
    MD5Update(padding, padLength);
    // The buffer now stands at 56, so these 8 bytes complete the block and trigger the last
    // Transform; the state is not final before this call.
    MD5Update(lengthField, kLengthFieldSize);

    unsigned char digest[16];
    // Four bytes are written per word, so only the low halves of the state reach the digest.
    DWordToByte(digest, state_.data(), sizeof digest);
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (unsigned char byte : digest) {
        hex.push_back(kHexDigits[byte >> 4]);
        hex.push_back(kHexDigits[byte & 0x0f]);
    }
    return hex;
}

std::string MD5::GetMD5(const unsigned char* data, size_t length) {
    MD5 md5;
    md5.MD5Init();
    md5.MD5Update(data, length);
    return md5.MD5Final();
}

std::string MD5::getMD5String(std::string_view text) {
    return GetMD5(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void MD5::Transform(std::array<uint64_t, 4>& state, const unsigned char* block) {
    Block x;
    ByteToDWord(x.data(), block, kBlockSize);
    using RoundFunction = uint64_t (*)(uint64_t, uint64_t, uint64_t);
    constexpr RoundFunction kRounds[4] = {roundF, roundG, roundH, roundI};

    // v holds a, b, c, d; each step writes the variable that is "a" at that step.
    uint64_t v[4] = {state[0], state[1], state[2], state[3]};
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 16; ++i) {
            const int step = round * 16 + i;
            // The written variable runs 0, 3, 2, 1 and repeats, which replaces shuffling a, b, c
            // and d after each step. At i = 1 it is v[3], with v[0], v[1] and v[2] as b, c and d.
            const int ai = (4 - i % 4) % 4;
            uint64_t& a = v[ai];
            const uint64_t b = v[(ai + 1) % 4];
            const uint64_t c = v[(ai + 2) % 4];
            const uint64_t d = v[(ai + 3) % 4];
            const uint64_t t = a + kRounds[round](b, c, d) + x[messageIndex(round, i)] + kT[step];
            // The sum is not cut to 32 bits first. For t = 2^32 and a shift of 7 the rotation
            // gives 2^39 | 2^7, where a 32-bit word would have given 0.
            a = b + rotateLeft(t, kShift[round][i % 4]);
        }
    }
    for (size_t i = 0; i < 4; ++i) state[i] += v[i];
}

// Low byte first: the word 0x18 becomes 18 00 00 00. The byte count must be a multiple of 4, here
// and in ByteToDWord.
void MD5::DWordToByte(unsigned char* out, const uint64_t* words, size_t byteCount) {
    for (size_t i = 0, j = 0; j < byteCount; ++i, j += 4) {
        for (size_t k = 0; k < 4; ++k) out[j + k] = static_cast<unsigned char>((words[i] >> (8 * k)) & 0xff);
    }
}

void MD5::ByteToDWord(uint64_t* words, const unsigned char* bytes, size_t byteCount) {
    for (size_t i = 0, j = 0; j < byteCount; ++i, j += 4) {
        // Each byte is widened before its shift; as an int, a top byte of 0x80 or more could
        // spread its sign into the high half. The bytes 61 62 63 80 give 0x80636261.
        words[i] = static_cast<uint64_t>(bytes[j]) | (static_cast<uint64_t>(bytes[j + 1]) << 8) |
                   (static_cast<uint64_t>(bytes[j + 2]) << 16) | (static_cast<uint64_t>(bytes[j + 3]) << 24);
    }
}
