#include <gtest/gtest.h>

#include <string>

#include "data/MD5.h"
#include "data/SHA1.h"

namespace {

struct DigestCase {
    const char* name;
    std::string text;
    const char* digest;
};

TEST(SHA1Test, KnownAnswers) {
    const DigestCase kCases[] = {
        {"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"two-block FIPS text", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"55 bytes", std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {"56 bytes", std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {"64 bytes", std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {"one million", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"high bytes", std::string("\x80\xff\x00\xfe", 4), "0b1c47cae0b7cdbd2a975ba607cb1112b7f91009"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SHA1::getString(c.text), c.digest);
        EXPECT_EQ(sha1(c.text), c.digest);
    }
}

TEST(SHA1Test, StreamsAcrossUpdatesAndResetsAfterFinal) {
    SHA1 digest;
    digest.update("abcdbcdecdefdefgefghfghighij");
    digest.update("hijkijkljklmklmnlmnomnopnopq");
    EXPECT_EQ(digest.final(), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(digest.final(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(SHA1Test, MissingFileHashesAsEmptyInput) {
    EXPECT_EQ(SHA1::from_file("/nonexistent/varn/file"), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(MD5Test, GameVariantVectors) {
    const DigestCase kCases[] = {
        {"empty", "", "e4c23762ed2823a27e62a64b95c024e7"},
        {"abc", "abc", "7999dc75e8da648c6727e137c5b77803"},
        {"message digest", "message digest", "840793371ec58a6cc84896a5153095de"},
        {"two blocks carry the high halves",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e29c01a1e2a663c26b4a68bf7ec42df7"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MD5::getMD5String(c.text), c.digest);
    }
}

TEST(MD5Test, PiecewiseUpdatesMatchOneCall) {
    const std::string text =
        "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    MD5 md5;
    md5.MD5Init();
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    md5.MD5Update(bytes, 7);
    md5.MD5Update(bytes + 7, 60);
    md5.MD5Update(bytes + 67, text.size() - 67);
    EXPECT_EQ(md5.MD5Final(), "e29c01a1e2a663c26b4a68bf7ec42df7");
}

}  // namespace
