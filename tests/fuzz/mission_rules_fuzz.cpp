// A mission-rules file, read by the mission rules with the mission's real deck files beside it.
#include "data/VarnCampaignSetting.h"
#include "tests/fuzz/FuzzEnvironment.h"

namespace {

// A mission of the package: its deck files are found there, the rules file in the input directory.
constexpr const char* kMissionDir = "campaign/campaign_bae/mission1/";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    environment.write(std::string(kMissionDir) + "setting0.json", data, size);
    {
        VarnCampaignSetting rules;
        rules.loadMissionInfo(kMissionDir, nullptr);
        std::vector<std::string> deck = rules.getPlayerDeck();
        rules.addPlayerDeckStart(deck);
        rules.isDeckDestroy();
        rules.isDeckSave(deck, 0);
    }
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
