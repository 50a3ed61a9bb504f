// The menu's choices as data: each screen the menu can open (its scene factory, null while that
// screen is not built yet, and the tag its scene bears) and each of the twelve items (widgets, text,
// the game type it sets, the screen it opens and its launch statistic). One loop reads the table.
#pragma once

#include <span>

namespace engine {
class Scene;
}

struct VarnMenuScreen {
    const char* name;
    engine::Scene* (*scene)();
    int sceneTag;
};

struct VarnMenuItem {
    static constexpr int kNoGameType = -1;
    static constexpr int kNoLaunchAction = 0;

    int tag;
    const char* image;
    const char* label;
    const char* textKey;
    int gameType;
    // The tutorial plays deck 1 against deck 1.
    bool tutorialDecks;
    // Null for an item that opens nothing (Ranked).
    const VarnMenuScreen* screen;
    int launchAction;
};

namespace varn_menu {

// Tags of the item images in the layout.
constexpr int kItemCampaign = 1;
constexpr int kItemRanked = 7;
constexpr int kItemDraft = 8;
constexpr int kItemChallenge = 9;
constexpr int kItemOpenBoosters = 11;

extern const VarnMenuScreen kScreenChallenge;
extern const VarnMenuScreen kScreenDraft;
extern const VarnMenuScreen kScreenDraftLobby;
// The draft lobby opens instead of the draft once the draft deck holds this many cards.
constexpr int kDraftDeckComplete = 30;

std::span<const VarnMenuItem> menuItems();
// The row of an item tag, or null.
const VarnMenuItem* findMenuItem(int tag);

}  // namespace varn_menu
