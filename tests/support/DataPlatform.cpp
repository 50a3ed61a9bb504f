/*
 * Points the log, configuration and resources root at this build and later puts them back, with
 * purgeDataState to drop what a test has loaded in between.
 */
#include "tests/support/DataPlatform.h"

#include "data/VarnCryptoPath.h"
#include "data/VarnLocalized.h"
#include "engine/base/Ref.h"
#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace varn::test {

bool openDataPlatform() {
    engine::LogSink::setStderrEnabled(false);
    engine::LogCapture::start();
    engine::LogCapture::clear();
    // Log capture is already running at this return, so closeDataPlatform is needed after a false
    // result too.
    if (!engine::Config::shared().loadFile(VARN_BUILD_DIR "/varn.json")) return false;
    engine::FileUtils::getInstance()->setResourcesRoot(VARN_PACKAGE_DIR);
    return true;
}

void purgeDataState() {
    engine::AutoreleasePool::drain();
    VarnLocalized::purge();
    VarnCryptoPath::purge();
}

void closeDataPlatform() {
    engine::FileUtils::destroyInstance();
    engine::Config::shared().reset();
    engine::LogCapture::stop();
    engine::LogSink::setStderrEnabled(true);
}

}  // namespace varn::test
