/*
 * Keeps the lobby's game lines in step with the service's answers, with the scroll view itself as
 * the store: lines() collects the line children afresh whenever they are needed. addOwnLines and
 * merge both build lines through newLine, and merge also drops lines the answer no longer names.
 * Neither sets positions, so placeLines has to run after them. shownGame reads a game back out of
 * its line and needs the same figure the line was made with.
 */
#include "online/VarnLobbyList.h"

#include <set>

#include "online/VarnChallengeName.h"

namespace varn_lobby_list {

namespace {

constexpr float kLineSpacing = 1.1f;
constexpr float kLineHalf = 0.5f;
constexpr float kListMargin = 0.1f;
constexpr int kZLine = 1;

}  // namespace

// Other kinds of children are passed over, and a null list gives an empty vector. The vector is a
// snapshot, so a caller may remove lines from the view while it walks the result.
std::vector<VarnChallengeName*> lines(engine::ui::ScrollView* list) {
    std::vector<VarnChallengeName*> found;
    if (list)
        for (engine::Node* child : list->getChildren())
            if (auto* line = dynamic_cast<VarnChallengeName*>(child)) found.push_back(line);
    return found;
}

VarnChallengeName* newLine(const varn_lobby::ListedGame& game, Figure figure) {
    VarnChallengeName* line = VarnChallengeName::create();
    if (!line) return nullptr;
    line->setGameId(game.id);
    line->setGamesLabelCreator(game.userName);
    line->setGamesSpriteAvatar(game.avatarName);
    if (figure == Figure::kWins)
        line->setGamesLabelWins(game.rank);
    else
        line->setGamesLabelRang(game.rank);
    line->setGamesLabelBackgroundTag(game.backgroundTag);
    line->setGamesLabelLanguage(game.languageTag);
    line->setGamesLabelOS(game.osTag);
    line->setStatusGameOnServer(game.status);
    return line;
}

int addOwnLines(engine::ui::ScrollView* list, const std::vector<int>& ids, const varn_lobby::Player& player,
                Figure figure) {
    int last = 0;
    for (int id : ids) {
        // Taken before the line is made, so the id comes back even when there is no list or no
        // line could be created. Ids 12 and 15 return 15.
        last = id;
        varn_lobby::ListedGame own;
        own.id = id;
        own.userName = player.userName;
        own.avatarName = player.avatarName;
        own.rank = player.rank;
        own.languageTag = player.languageTag;
        own.osTag = varn_lobby::kOsTag;
        own.status = varn_lobby::kStatusWaiting;
        VarnChallengeName* line = newLine(own, figure);
        if (line && list) list->addChild(line, kZLine);
    }
    return last;
}

Merged merge(engine::ui::ScrollView* list, const varn_lobby::ListAnswer& answer, int hostedGameId,
             int ownGameId, Figure figure, engine::Ref* target, engine::ui::SEL_TouchEvent handler) {
    Merged merged;
    std::multiset<int> noted;
    for (VarnChallengeName* line : lines(list)) noted.insert(line->getGameId());

    for (const varn_lobby::ListedGame& game : answer.games) {
        // An object without an id reads as 0, the same value that stands for no hosted game, hence
        // the last test.
        if (game.status == varn_lobby::kStatusJoined && game.id == hostedGameId && hostedGameId != 0) {
            for (VarnChallengeName* line : lines(list))
                if (line->getGameId() == game.id) line->setStatusGameOnServer(varn_lobby::kStatusJoined);
            merged.joined = game;
            return merged;
        }
        if (auto seen = noted.find(game.id); seen != noted.end()) {
            // A game already shown keeps its line as it is.
            noted.erase(seen);
            continue;
        }
        if (game.id == 0 || !list) continue;
        VarnChallengeName* line = newLine(game, figure);
        if (!line) continue;
        line->setTouchEnabled(true);
        line->addTouchEventListener(target, handler);
        list->addChild(line, kZLine);
    }
    // Lines the service no longer lists have left.
    for (VarnChallengeName* line : lines(list)) {
        auto gone = noted.find(line->getGameId());
        if (gone == noted.end()) continue;
        noted.erase(gone);
        merged.chosenLeft = merged.chosenLeft || line->isActiveGameName();
        line->removeFromParent();
    }
    int count = answer.games.empty() ? 0 : answer.playersCount;
    const int shown = static_cast<int>(lines(list).size());
    // The lines can outnumber the service's count. With a count of 3 and 5 lines the result is 5,
    // or 6 when ownGameId is 0 and the player has no game among them.
    if (shown >= count) count = shown + (ownGameId == 0 ? 1 : 0);
    merged.onlineCount = count;
    return merged;
}

varn_lobby::ListedGame shownGame(engine::ui::ScrollView* list, int gameId, Figure figure) {
    varn_lobby::ListedGame game;
    for (VarnChallengeName* line : lines(list)) {
        if (line->getGameId() != gameId) continue;
        game.id = gameId;
        game.userName = line->getGamesLabelCreator();
        game.avatarName = line->getGamesSpriteAvatar();
        game.rank = figure == Figure::kWins ? line->getGamesLabelWins() : line->getGamesLabelRang();
        game.backgroundTag = line->getGamesLabelBackgroundTag();
    }
    return game;
}

void placeLines(engine::ui::ScrollView* list) {
    if (!list) return;
    const float height = VarnChallengeName::lineHeight();
    int i = 0;
    for (VarnChallengeName* line : lines(list)) {
        ++i;
        // With a line height of 100 the first two lines land at 60 and 170, and the inner height
        // becomes 230.
        line->setPosition(0, kLineSpacing * height * static_cast<float>(i) - kLineHalf * height);
    }
    list->setInnerContainerSize(
        engine::Size(list->getInnerContainerSize().width,
                     kLineSpacing * height * static_cast<float>(i) + kListMargin * height));
}

}  // namespace varn_lobby_list
