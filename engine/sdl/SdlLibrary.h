// SDL and its picture and font libraries, started for the life of the holder. One holder at a time
// (the run's or a test's): stopping SDL stops all of it. Starting them needs no display; a window
// starts the video part on its own.
#pragma once

#include <optional>
#include <string>

namespace engine {

class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // The fault when a library did not start.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    std::optional<std::string> fault_;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace engine
