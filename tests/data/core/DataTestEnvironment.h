// Sets up the platform the way the game finds it (configuration of this build, the built package
// as resources root) and puts back everything the data tests change.
#pragma once

#include <gtest/gtest.h>

#include "data/VarnCamLocalized.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"

namespace varn::test {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::setStderrEnabled(false);
        engine::LogCapture::start();
        engine::LogCapture::clear();
        ASSERT_TRUE(engine::Config::shared().loadFile(VARN_BUILD_DIR "/varn.json"));
        engine::FileUtils::getInstance()->setResourcesRoot(VARN_PACKAGE_DIR);
    }

    void TearDown() override {
        engine::AutoreleasePool::drain();
        VarnLocalized::purge();
        VarnCamLocalized::purge();
        VarnCryptoPath::purge();
        engine::Device::reset();
        engine::WallClock::useSystem();
        engine::FileUtils::destroyInstance();
        engine::Config::shared().reset();
        engine::LogCapture::stop();
        engine::LogSink::setStderrEnabled(true);
    }
};

}  // namespace varn::test
