/*
 * Checks the platform helpers through what they leave behind in the engine's device and log
 * doubles: a digest of the device id, life-cycle messages and the list of opened links.
 */
#include <gtest/gtest.h>

#include "DataTestEnvironment.h"
#include "data/VarnGameHelper.h"
#include "data/VarnWorkingPlatform.h"

namespace {

using PlatformTest = varn::test::DataTest;

TEST_F(PlatformTest, UserHashIsTheDigestOfTheDeviceId) {
    struct Case {
        const char* id;
        const char* hash;
    };
    const Case kCases[] = {
        {"0", "f6af4563010ac730a2741ff7a941ddaf3ee19495"},
        {"f3a9c2e17b5d4e08", "6d0d3586e29ec029987b8101f90c52038b6f91df"},
        {"", "cffa50a32cb13a240d705317bcec65dd1f31b6ad"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        engine::Device::setDeviceId(c.id);
        EXPECT_EQ(VarnWorkingPlatform::getUserHash(), c.hash);
        // The second call must repeat the digest, so nothing may carry over from the first.
        EXPECT_EQ(VarnWorkingPlatform::getUserHash(), c.hash);
    }
}

TEST_F(PlatformTest, CreatedObjectLogsItsLife) {
    VarnWorkingPlatform::create();
    EXPECT_TRUE(engine::LogCapture::contains("VarnWorkingPlatform()"));
    // The pool holds the last reference, so draining it runs the destructor.
    engine::AutoreleasePool::drain();
    EXPECT_TRUE(engine::LogCapture::contains("~VarnWorkingPlatform()"));
}

TEST_F(PlatformTest, OpenURLHandsTheLinkToTheDevice) {
    VarnGameHelper::openURL("http://127.0.0.1:8765/patchnotes");
    VarnGameHelper::openURL(nullptr);
    VarnGameHelper::openURL("");
    // The null and empty links are dropped, leaving one entry; the assertion also guards the index
    // below.
    ASSERT_EQ(engine::Device::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Device::openedUrls()[0], "http://127.0.0.1:8765/patchnotes");
}

}  // namespace
