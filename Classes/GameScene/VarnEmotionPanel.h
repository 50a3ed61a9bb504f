// The battle's emote panel: a strip of emote pictures, loaded from the list files of the player's
// factions, that slides up from the bottom edge when the player touches the small avatar. A touched
// picture becomes a speech cloud on the player's side of the table and, in an online battle, its
// name goes to the online link for the opponent. After each emote the panel cools down for 1.5 s,
// shown by a red highlight under a touched picture, and a red touch sends nothing.
//
// The strip and the widget tree above it belong to the battle layout: the panel that slides is the
// strip's fifth ancestor, its frame (whose height is the slide) the second. The pictures are sprite
// frames "images/emotions/<name>.png"; a name from outside the lists (an online peer's) is used only
// when one of the six lists holds it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}  // namespace ui
}  // namespace engine

class VarnRequestMultiplayer;

class VarnEmotionPanel : public engine::Ref {
public:
    static constexpr int kFactionCount = 6;
    static constexpr const char* kListPath = "dataemotion/listemotion";
    static constexpr const char* kPictureFolder = "images/emotions/";
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kCoolDownSeconds = 1.5f;
    // The strip scrolls once it holds more pictures than this.
    static constexpr int kPicturesWithoutScroll = 7;
    static constexpr float kPictureSpacing = 0.08f;
    static constexpr int kTagHighlight = 10;
    static constexpr int kZPicture = 10;
    static constexpr int kZHighlight = -10;

    // factions: one flag per faction tag (0 "UEF" … 5 "DNA"), true for a faction of the player's
    // deck; with none true (or none given) the strip shows list 0. The panel parks below the screen.
    VarnEmotionPanel(engine::ui::ScrollView* strip, const std::vector<bool>& factions);
    ~VarnEmotionPanel() override;
    VarnEmotionPanel(const VarnEmotionPanel&) = delete;
    VarnEmotionPanel& operator=(const VarnEmotionPanel&) = delete;

    // Slides up (or down below the screen) in 0.2 s and switches the strip's touches on (off); a
    // request while a slide runs is dropped.
    void showEmotionPanel();
    void hideEmotionPanel();
    // The panel stands at its shown place (false while it slides and while it is parked).
    bool isShowEmotionPanel() const;
    // The online link that sends the emotes; null keeps them local.
    void setRequestMultiplayer(VarnRequestMultiplayer* link) { link_ = link; }

    // The names of the strip, in row order (a blank line of a list is an empty name).
    const std::vector<std::string>& getEmotionNames() const { return names_; }
    bool isMoving() const { return moving_; }
    bool isCoolingDown() const { return coolingDown_; }

    // The names of one faction's list file, in file order; none when the file cannot be read.
    static std::vector<std::string> loadEmotionList(int faction);
    // Whether any of the six lists holds the name (an empty name never counts).
    static bool isKnownEmotion(const std::string& name);
    // The cloud of an emote on the player's side (side 1) or the opponent's (side 2) of the table,
    // on the battle layout of the running scene; false, and nothing shown, without a battle layer.
    static bool showEmotionCloud(int side, const std::string& picture);
    // One of the two emote sounds, at random.
    static void playEmotionSound();

    // The player's cloud: the panel cools down and the emote sound plays.
    void _showEmotionWindow(const std::string& picture);
    // The same cloud on the opponent's side, without sound or cool-down.
    void _showEmotionWindow2(const std::string& picture);
    void _onTouchEmotion(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    void _addParent(engine::ui::ScrollView* strip);
    void _loadEmotions(const std::vector<bool>& factions);
    void _addEmotionsImage(const std::string& name, int index);
    void _setSizeScrollPane(engine::ui::ScrollView* strip);
    void _setSizeScrollPane(engine::ui::ScrollView* strip, float spacing, int withoutScroll);
    void _slide(bool show);
    void _callbackShowEmotionPanel();
    void _callbackHideEmotionPanel();
    void _callbackDelayEmotionPanel();

    engine::RefPtr<engine::ui::ScrollView> strip_;
    engine::Point shownPosition_;
    engine::RefPtr<engine::Node> panel_;
    engine::Size panelSize_;
    bool moving_ = false;
    bool coolingDown_ = false;
    VarnRequestMultiplayer* link_ = nullptr;  // not owned
    std::vector<std::string> names_;
};
