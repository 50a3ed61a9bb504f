// An enciphered data file, read by the deciphering reader. Enciphering is its own inverse, so the
// bytes read back, enciphered again, must be exactly the bytes on disk.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/VarnCryptoPath.h"
#include "data/VarnDataFileKey.h"
#include "data/VarnWorkingCrypto.h"
#include "tests/fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& environment = varn::fuzz::FuzzEnvironment::get();
    static const auto key = VarnDataFileKey::fromConfig();
    if (!key) std::abort();
    VarnCryptoPath::sharedCryptoPath()->setDesableCrypto(false);
    environment.write("cryptodatafuzz/file.cvarn", data, size);
    unsigned long count = 0;
    std::string plain = VarnWorkingCrypto::create()->getFileData("cryptodatafuzz/file.cvarn", &count);
    if (count != size || plain.size() != size) std::abort();
    key->apply(plain);
    if (size != 0 && std::memcmp(plain.data(), data, size) != 0) std::abort();
    varn::fuzz::FuzzEnvironment::endInput();
    return 0;
}
