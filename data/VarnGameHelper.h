// Opens web links (patch notes and the like) in the system browser through the device.
#pragma once

class VarnGameHelper {
public:
    // Returns at once; a null or empty address is ignored.
    static void openURL(const char* url);
};
