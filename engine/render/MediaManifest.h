// The media manifest ("media.json" in the package): the size of every picture and the length of every
// sound and track, so that the headless engine needs no art. Whether a picture or sound exists is
// still decided by its file; the manifest only describes it. Read once, on first use.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/SharedInstance.h"
#include "engine/base/Types.h"

namespace engine {

class MediaManifest {
public:
    static constexpr const char* kFileName = "media.json";

    static MediaManifest* getInstance();
    static void destroyInstance();

    // nullopt (logged) when the manifest does not describe the file.
    std::optional<Size> imageSize(const std::string& path);
    // The same without logging, for a renderer that asks every frame.
    std::optional<Size> findImageSize(const std::string& path);
    std::optional<float> soundDuration(const std::string& path);

private:
    friend class SharedInstance<MediaManifest>;
    MediaManifest();
    void load();

    std::map<std::string, Size> images_;
    std::map<std::string, float> sounds_;
};

}  // namespace engine
