// The list of games of a lobby screen, the online lobby's and the draft lobby's alike: its lines in
// the screen's scroll view, made from the lobby service's answers (the player's own created game, the
// games listed, the lines of games no longer listed taken away) and laid out one under another. A
// line shows its creator's rating in the online lobby and the run's wins in the draft lobby. Free
// functions over the view; the lines belong to it.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "online/VarnLobbyProtocol.h"

class VarnChallengeName;

namespace varn_lobby_list {

enum class Figure { kRating, kWins };

std::vector<VarnChallengeName*> lines(engine::ui::ScrollView* list);
VarnChallengeName* newLine(const varn_lobby::ListedGame& game, Figure figure);
// One line for each created game: the player's own, waiting, and taking no touch (it is not there
// to be joined). The id of the last, 0 when the answer created none.
int addOwnLines(engine::ui::ScrollView* list, const std::vector<int>& ids, const varn_lobby::Player& player,
                Figure figure);

struct Merged {
    // The hosted game, listed as joined: the battle is to start.
    std::optional<varn_lobby::ListedGame> joined;
    // A chosen line left the list.
    bool chosenLeft = false;
    // The players online to show.
    int onlineCount = 0;
};
// Merges a list answer into the lines: shown games keep their lines, new games get a line that
// reports its touches to the handler, lines of games no longer listed go. A hosted game (id not 0)
// listed as joined ends the merge there. ownGameId is the game this lobby hosts or joins.
Merged merge(engine::ui::ScrollView* list, const varn_lobby::ListAnswer& answer, int hostedGameId,
             int ownGameId, Figure figure, engine::Ref* target, engine::ui::SEL_TouchEvent handler);

// The game of the line with that id as the line shows it (its creator, avatar, figure and
// background), the opponent of a join; an id of 0 when no line has it.
varn_lobby::ListedGame shownGame(engine::ui::ScrollView* list, int gameId, Figure figure);

// Lays the lines out from the top, one line and a tenth apart, and sizes the list to them.
void placeLines(engine::ui::ScrollView* list);

}  // namespace varn_lobby_list
