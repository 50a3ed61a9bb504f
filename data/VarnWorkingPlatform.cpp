/*
 * Derives the user hash on request from the device identifier, using no object state; created
 * objects belong to the autorelease pool.
 */
#include "data/VarnWorkingPlatform.h"

#include "data/SHA1.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace {
constexpr const char* kUserHashPrefix = "and";
}

VarnWorkingPlatform::VarnWorkingPlatform() { engine::log("VarnWorkingPlatform()"); }

VarnWorkingPlatform::~VarnWorkingPlatform() { engine::log("~VarnWorkingPlatform()"); }

VarnWorkingPlatform* VarnWorkingPlatform::create() {
    auto* platform = new VarnWorkingPlatform();
    platform->autorelease();
    return platform;
}

std::string VarnWorkingPlatform::getUserHash() {
    // The prefix is part of the hashed text, so changing it changes the hash of every device.
    return SHA1::getString(kUserHashPrefix + engine::Device::getDeviceId());
}
