// The registry of armature files (JSON of our own format under the ".ExportJson" names the game
// registers; see docs/media-formats.md). Armatures are created by name from what was registered.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/base/SharedInstance.h"

namespace engine {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads the file's armatures; false (logged with the file) when it is missing or malformed.
    // A file registered twice is read once.
    bool addArmatureFileInfo(const std::string& file);
    bool addArmatureFileInfoFromText(const std::string& text, const std::string& file);
    void removeArmatureFileInfo(const std::string& file);
    const ArmatureData* getArmatureData(const std::string& name) const;
    bool isFileRegistered(const std::string& file) const { return files_.count(file) != 0; }

private:
    friend class SharedInstance<ArmatureDataManager>;
    ArmatureDataManager() = default;
    std::map<std::string, ArmatureData> armatures_;
    std::set<std::string> files_;
};

}  // namespace engine
