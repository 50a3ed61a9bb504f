/*
 * Ties each item tag of the layout to its widgets, text key, game type, screen and launch action,
 * so that a choice on the menu is a table lookup instead of a branch per item. The touch handler
 * finds the row by tag, writes the row's game type into the settings record, opens the row's
 * screen and then sends its launch action. Rows hold pointers to the screen constants here, which
 * live as long as the program, and nothing changes them at run time.
 */
#include "menus/VarnMenuItems.h"

#include "collection/VarnBuilder.h"
#include "collection/VarnCollection.h"
#include "collection/VarnDraft.h"
#include "data/VarnGameSetting.h"
#include "menus/VarnBoosters.h"
#include "menus/VarnCampaign.h"
#include "menus/VarnDuel.h"
#include "menus/VarnProfile.h"
#include "menus/VarnShop.h"
#include "online/VarnChallenge.h"
#include "online/VarnCodes.h"
#include "online/VarnDraftChallenge.h"
#include "tutorial/VarnTutorial.h"

namespace varn_menu {

namespace {

// A screen whose scene is not built yet has no factory; choosing it leaves the player on the menu.
constexpr VarnMenuScreen kScreenCampaign{"VarnCampaign", &VarnCampaign::scene, VarnCampaign::kSceneTag};
// The scene tag 2 is written out here and not read from VarnDuel, so a change of it has to be made
// in this line.
constexpr VarnMenuScreen kScreenDuel{"VarnDuel", &VarnDuel::scene, 2};
constexpr VarnMenuScreen kScreenTutorial{"VarnTutorial", &VarnTutorial::scene, VarnTutorial::kSceneTag};
constexpr VarnMenuScreen kScreenProfile{"VarnProfile", &VarnProfile::scene, VarnProfile::kSceneTag};
constexpr VarnMenuScreen kScreenBuilder{"VarnBuilder", &VarnBuilder::scene, VarnBuilder::kSceneTag};
constexpr VarnMenuScreen kScreenCollection{"VarnCollection", &VarnCollection::scene,
                                           VarnCollection::kSceneTag};
constexpr VarnMenuScreen kScreenShop{"VarnShop", &VarnShop::scene, VarnShop::kSceneTag};
constexpr VarnMenuScreen kScreenBoosters{"VarnBoosters", &VarnBoosters::scene, VarnBoosters::kSceneTag};
constexpr VarnMenuScreen kScreenCodes{"VarnCodes", &VarnCodes::scene, VarnCodes::kSceneTag};

// Short names for the table: kNone leaves the record's game type as it was, and kNoAction makes
// sendLaunchAction skip the request.
constexpr int kNone = VarnMenuItem::kNoGameType;
constexpr int kNoAction = VarnMenuItem::kNoLaunchAction;

// The draft row names the draft; the choice turns to the draft lobby once the deck is complete.
const VarnMenuItem kItems[] = {
    {kItemCampaign, "ImageView_Campaign", "LabelBMFont_Campaign", "MM_canpaign",
     VarnGameSetting::kGameTypeCampaign, false, &kScreenCampaign, 2},
    {2, "ImageView_Duel", "LabelBMFont_Duel", "MM_duel", VarnGameSetting::kGameTypeDuel, false, &kScreenDuel,
     3},
    {3, "ImageView_Tutorial", "LabelBMFont_Tutorial", "MM_tutorial", VarnGameSetting::kGameTypeTutorial, true,
     &kScreenTutorial, 6},
    {4, "ImageView_Profile", "LabelBMFont_Profile", "MM_profile", VarnGameSetting::kGameTypeMenu, false,
     &kScreenProfile, 7},
    {5, "ImageView_DeckBuilder", "LabelBMFont_DeckBuilder", "MM_deskBuilder", VarnGameSetting::kGameTypeMenu,
     false, &kScreenBuilder, 8},
    {6, "ImageView_MyCollection", "LabelBMFont_MyCollection", "MM_myCollection",
     VarnGameSetting::kGameTypeMenu, false, &kScreenCollection, 9},
    {kItemRanked, "ImageView_Ranked", "LabelBMFont_Ranked", "MM_ranked", kNone, false, nullptr, kNoAction},
    {kItemDraft, "ImageView_Draft", "LabelBMFont_Draft", "MM_draft", VarnGameSetting::kGameTypeDraft, false,
     &kScreenDraft, 11},
    {kItemChallenge, "ImageView_Challenge", "LabelBMFont_Challenge", "MM_challenge",
     VarnGameSetting::kGameTypeOnline, false, &kScreenChallenge, 12},
    {10, "ImageView_Store", "LabelBMFont_Store", "MM_store", VarnGameSetting::kGameTypeShop, false,
     &kScreenShop, 13},
    {kItemOpenBoosters, "ImageView_OpenBoosters", "LabelBMFont_OpenBoosters", "MM_openBoosters",
     VarnGameSetting::kGameTypeBoosters, false, &kScreenBoosters, 14},
    {12, "ImageView_Codes", "LabelBMFont_Codes", "MM_codes", VarnGameSetting::kGameTypeCodes, false,
     &kScreenCodes, kNoAction},
};

}  // namespace

// These three stand outside the unnamed namespace because the menu also opens them without going
// through a row: the bot countdown uses the challenge, and _draftScreen picks one of the two draft
// screens. The rows above store only addresses, so it does no harm that the definitions follow the
// table.
const VarnMenuScreen kScreenChallenge{"VarnChallenge", &VarnChallenge::scene, VarnChallenge::kSceneTag};
const VarnMenuScreen kScreenDraft{"VarnDraft", &VarnDraft::scene, VarnDraft::kSceneTag};
const VarnMenuScreen kScreenDraftLobby{"VarnDraftChallenge", &VarnDraftChallenge::scene,
                                       VarnDraftChallenge::kSceneTag};

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const VarnMenuItem> menuItems() { return kItems; }

// Tags are unique in the table, so the first match is the only one: 8 gives the draft row.
const VarnMenuItem* findMenuItem(int tag) {
    for (const VarnMenuItem& item : kItems)
        if (item.tag == tag) return &item;
    // For a tag without a row, such as 0 or 13, onTouchMenu gets null and switches the item's
    // touch back on.
    return nullptr;
}

}  // namespace varn_menu
