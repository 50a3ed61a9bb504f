// The game's own MD5 variant, used only to sign the statistics requests, whose server expects
// exactly these digests. It follows the MD5 steps but keeps every word in 64 bits, so the high
// halves carry into later steps and blocks: its digests differ from standard MD5 and must not be
// "fixed". Each object holds its own working state, so digests never share storage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class MD5 {
public:
    // The 32 lowercase hex digits of the text's bytes.
    static std::string getMD5String(std::string_view text);
    static std::string GetMD5(const unsigned char* data, size_t length);

    void MD5Init();
    void MD5Update(const unsigned char* data, size_t length);
    std::string MD5Final();

private:
    static constexpr size_t kBlockSize = 64;
    using Block = std::array<uint64_t, 16>;

    static void Transform(std::array<uint64_t, 4>& state, const unsigned char* block);
    static void DWordToByte(unsigned char* out, const uint64_t* words, size_t byteCount);
    static void ByteToDWord(uint64_t* words, const unsigned char* bytes, size_t byteCount);

    std::array<uint64_t, 4> state_{};
    std::array<uint64_t, 2> count_{};
    std::array<unsigned char, kBlockSize> buffer_{};
};
