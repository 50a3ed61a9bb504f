// What every fuzz target shares: the platform set up once per process the way the game finds it
// (this build's configuration, the built package as resources root, plain data files), and an input
// directory searched before the package, so a target writes the fuzzer's bytes under the name its
// reader opens and the reader's own file path runs as in the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/TempDir.h"

namespace varn::fuzz {

class FuzzEnvironment {
public:
    // Set up on first use; lives until the process ends.
    static FuzzEnvironment& get();

    // Writes the bytes to the input directory under the relative name; returns the full path.
    std::string write(const std::string& relative, const uint8_t* data, size_t size) const;
    const varn::test::TempDir& inputDir() const { return input_; }
    const varn::test::TempDir& writableDir() const { return writable_; }

    // Frees what the reader autoreleased; call at the end of every input.
    static void endInput();

private:
    FuzzEnvironment();

    varn::test::TempDir input_;
    varn::test::TempDir writable_;
};

}  // namespace varn::fuzz
