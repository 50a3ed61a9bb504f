// One line of text for VarnSubtitles: a name and a text handed back to the owner with every step,
// and a pointer the owner keeps alive (not owned).
#pragma once

#include <string>

struct DialogueData {
    std::string name;
    std::string text;
    void* userData = nullptr;
};
