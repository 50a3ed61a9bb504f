// The pictures and the number font that every card picture draws from: the collection's tile and the
// battle's card node name the same faces, backs, frames, lights and digits. Names only; loading stays
// with each picture's owner.
#pragma once

#include <string>

class VarnCardArt {
public:
    static constexpr const char* kFacePrefix = "images/cardface/";
    static constexpr const char* kBackPrefix = "images/cardback/";
    static constexpr const char* kFramePrefix = "images/cardframe/";
    static constexpr const char* kGreenLight = "substrate/greenlight.png";
    static constexpr const char* kRedLight = "substrate/redlight.png";
    static constexpr const char* kShadow = "substrate/shadow.png";
    static constexpr const char* kRateIcon = "icon/icon_rate.png";

    // The digit atlas of the number badges: 50 × 60 cells from the character '.'.
    static constexpr const char* kNumberFont = "fonts/play_100_atlas_bold.png";
    static constexpr int kNumberGlyphWidth = 50;
    static constexpr int kNumberGlyphHeight = 60;
    static constexpr const char* kNumberFirstChar = ".";

    static std::string facePicture(const std::string& card) { return kFacePrefix + card + ".png"; }
    static std::string backPicture(const std::string& back) { return kBackPrefix + back + ".png"; }
    static std::string framePicture(const std::string& faction) {
        return kFramePrefix + std::string("Cardframe_") + faction + ".png";
    }
};
