/*
 * Passes an address on to the device, after logging and dropping a null or empty one.
 */
#include "data/VarnGameHelper.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

void VarnGameHelper::openURL(const char* url) {
    if (!url || !*url) {
        engine::log("openURL: no address");
        return;
    }
    engine::Device::openURL(url);
}
