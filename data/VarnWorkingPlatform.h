// The user hash that names this device to the developer's services: SHA-1 of "and" followed by the
// device identifier. Callers create an object (autoreleased) before asking; the hash needs none.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class VarnWorkingPlatform : public engine::Ref {
public:
    static VarnWorkingPlatform* create();
    ~VarnWorkingPlatform() override;

    static std::string getUserHash();

private:
    VarnWorkingPlatform();
};
