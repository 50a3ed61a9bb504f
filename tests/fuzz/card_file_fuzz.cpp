// A card file, read by the card record the way the catalogue loads each card.
#include "data/VarnCardData.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("datacard/fuzz_card.json", data, size);
    {
        VarnCardData card;
        card.setName("fuzz_card");
        // A copy walks every key again, on whatever the file left in the record.
        VarnCardData copy;
        copy.reloadCardData(&card);
    }
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
