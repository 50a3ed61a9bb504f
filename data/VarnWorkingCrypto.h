// Reads a data file whole and deciphers it unless the data-file table says the plain files are in
// use. Callers create one per read (create() hands it to the autorelease pool). The bytes come back
// in a string that the caller owns; a file that cannot be read gives an empty string and size 0.
#pragma once

#include <string>

#include "data/VarnCryptoPath.h"
#include "engine/base/Ref.h"

class VarnWorkingCrypto : public engine::Ref {
public:
    static VarnWorkingCrypto* create();
    ~VarnWorkingCrypto() override;

    // The file's bytes, deciphered while the enciphered files are in use; their count goes to
    // *size when size is given. An enciphered file with no valid configured key reads as missing.
    std::string getFileData(const std::string& path, unsigned long* size = nullptr);
    // For tags whose patterns have no placeholders (0 to 4, 9, 14, 15).
    std::string getFileData(enumVarnCryptoPathTag tag, unsigned long* size = nullptr);

    // The package build makes the enciphered files, so there is nothing left to do at run time.
    void createCryptoDirAndFiles() {}

private:
    VarnWorkingCrypto();
};
