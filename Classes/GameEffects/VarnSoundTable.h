// The files behind the sound effect and music numbers (VarnSound).
#pragma once

#include <string>
#include <vector>

#include "data/VarnSoundId.h"

class VarnSoundTable {
public:
    // Empty for a number outside the table.
    static std::string effectPath(int id);
    static std::string musicPath(int id);
    // What start-up preloads, in list order (the keyboard sounds and the heal impact are not in it).
    static std::vector<std::string> effectPreloadList();
    static std::vector<std::string> musicPreloadList();
};
