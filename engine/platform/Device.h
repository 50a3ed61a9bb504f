// What the game asks of the device: its language (the engine's language codes, 0 English ... 7
// Russian ... 12), its identifier (may be "0" where the device gives none) and the opening of web
// links. Headless, links are recorded and logged instead of opened.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
};

class Device {
public:
    static int getLanguage();
    static void setLanguage(int code);  // out-of-range codes fall back to English
    static std::string getDeviceId();
    static void setDeviceId(const std::string& id);

    static bool openURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();

    static void reset();
};

}  // namespace engine
