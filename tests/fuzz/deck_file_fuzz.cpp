// A deck or list file, split into its lines by the line-list reader.
#include "data/VarnLineList.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("fuzzdecks/deck.varn", data, size);
    VarnLineList::readPath("fuzzdecks/deck.varn");
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
