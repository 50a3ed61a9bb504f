// Sets up the platform as the game finds it (this build's configuration, the built package as the
// resources root, plain data files unless a test switches) and puts back everything card tests change.
#pragma once

#include <gtest/gtest.h>

#include "data/VarnAllCardData.h"
#include "data/VarnCardData.h"
#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/support/DataPlatform.h"

namespace varn::test {

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(openDataPlatform());
        VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(true);
        engine::Random::seed(12345);
    }

    void TearDown() override {
        VarnAllCardData::purge();
        VarnAllCardData::setCardListSource(nullptr);
        VarnCardData::setSoundPlayer(nullptr);
        purgeDataState();
        engine::Device::reset();
        closeDataPlatform();
    }

    // A record filled from card-file text given in the test.
    static std::unique_ptr<VarnCardData> load(const std::string& json) {
        auto card = std::make_unique<VarnCardData>();
        card->_loadCardDataFromJson(json.data(), json.size());
        return card;
    }
};

}  // namespace varn::test
