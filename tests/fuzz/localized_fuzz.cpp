// A text file, read into the interface texts (the campaign texts share the same table reader).
#include "data/VarnCamLocalized.h"
#include "data/VarnLocalized.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write("languagedata/Localized_en", data, size);
    environment.write("campaign/fuzz/Campaign_en", data, size);
    VarnLocalized::purge();
    VarnLocalized::getString("CardName");
    VarnCamLocalized::purge();
    VarnCamLocalized::loadFile("fuzz");
    VarnCamLocalized::getString("Mission1Title");
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
