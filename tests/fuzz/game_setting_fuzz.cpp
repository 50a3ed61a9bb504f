// The developer settings file "setting.json", read by every new settings record.
#include "data/VarnGameSetting.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write(VarnGameSetting::kSettingFile, data, size);
    { VarnGameSetting setting; }
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
