#include "engine/platform/Device.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct DeviceState {
    int language = static_cast<int>(LanguageType::ENGLISH);
    std::string deviceId = "0";
    std::vector<std::string> opened;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

}  // namespace

int Device::getLanguage() { return state().language; }

void Device::setLanguage(int code) {
    bool known =
        code >= static_cast<int>(LanguageType::ENGLISH) && code <= static_cast<int>(LanguageType::ARABIC);
    state().language = known ? code : static_cast<int>(LanguageType::ENGLISH);
}

std::string Device::getDeviceId() { return state().deviceId; }

void Device::setDeviceId(const std::string& id) { state().deviceId = id; }

bool Device::openURL(const std::string& url) {
    state().opened.push_back(url);
    log("open url %s", url.c_str());
    return true;
}

const std::vector<std::string>& Device::openedUrls() { return state().opened; }

void Device::reset() { state() = DeviceState{}; }

}  // namespace engine
