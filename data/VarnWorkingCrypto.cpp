#include "data/VarnWorkingCrypto.h"

#include "data/VarnDataFileKey.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

VarnWorkingCrypto::VarnWorkingCrypto() { engine::log("VarnWorkingCrypto()"); }

VarnWorkingCrypto::~VarnWorkingCrypto() { engine::log("~VarnWorkingCrypto()"); }

VarnWorkingCrypto* VarnWorkingCrypto::create() {
    auto* reader = new VarnWorkingCrypto();
    reader->autorelease();
    return reader;
}

std::string VarnWorkingCrypto::getFileData(const std::string& path, unsigned long* size) {
    auto bytes = engine::FileUtils::getInstance()->readFile(path);
    engine::log("filename - %s", path.c_str());
    std::string data = bytes ? std::move(*bytes) : std::string();
    if (!data.empty() && !VarnCryptoPath::sharedCryptoPath()->isDesableCrypto()) {
        if (const VarnDataFileKey* key = VarnDataFileKey::configured()) {
            key->apply(data);
        } else {
            // A wrong key would hand the caller garbage that looks like a bad file; refuse instead.
            engine::log("cannot decipher %s without a valid data-file key", path.c_str());
            data.clear();
        }
    }
    if (size) *size = static_cast<unsigned long>(data.size());
    return data;
}

std::string VarnWorkingCrypto::getFileData(enumVarnCryptoPathTag tag, unsigned long* size) {
    return getFileData(std::string(VarnCryptoPath::sharedCryptoPath()->getCryptoPath(tag)), size);
}
