// Sprite frames by name, filled from sheet files (JSON of our own format under the ".plist" names the
// game registers; see docs/media-formats.md). A later sheet's frame replaces an earlier one of the
// same name. Looking up a name no sheet holds logs it and gives nullptr.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/SharedInstance.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Returns false (logged with the file) when the sheet is missing or malformed; the frames read
    // before a bad entry stay. Adding a sheet twice reads it once.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Looks up without logging, for callers that try a frame before a file.
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool isSheetLoaded(const std::string& sheetFile) const { return sheets_.count(sheetFile) != 0; }
    size_t getFrameCount() const { return frames_.size(); }
    void removeSpriteFrames();

private:
    friend class SharedInstance<SpriteFrameCache>;
    SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> sheets_;
};

}  // namespace engine
