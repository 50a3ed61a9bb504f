/*
 * Points the process-wide configuration, resources root and writable path at one benchmark's own
 * directory, and removes that directory on destruction. The writable path is shared, so whichever
 * object called use() last holds it.
 */
#include "bench/store/StoreBenchDirectory.h"

#include <unistd.h>

#include <string>

#include "engine/platform/Config.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

StoreBenchDirectory::StoreBenchDirectory(const char* name) {
    engine::LogSink::setStderrEnabled(false);
    engine::Config::shared().loadFile(VARN_BUILD_DIR "/varn.json");
    dir_ = std::filesystem::temp_directory_path() /
           ("varn-bench-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    engine::FileUtils::getInstance()->setResourcesRoot(VARN_PACKAGE_DIR);
    use();
}

void StoreBenchDirectory::use() const { engine::FileUtils::getInstance()->setWritablePath(dir_.string()); }

StoreBenchDirectory::~StoreBenchDirectory() {
    std::error_code ignored;
    // With an error_code a failed removal is dropped instead of thrown from the destructor.
    std::filesystem::remove_all(dir_, ignored);
}
