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
#include "tests/support/DataPlatform.h"

namespace varn::test {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(openDataPlatform()); }

    void TearDown() override {
        purgeDataState();
        VarnCamLocalized::purge();
        engine::Device::reset();
        engine::WallClock::useSystem();
        closeDataPlatform();
    }
};

}  // namespace varn::test
