// Steps of the player-record changes that run on a connection (or a sealed change) the caller has
// open, so that one transaction can hold several of them: each public VarnWorkingDB method wraps its
// own, and a battle's results run them all at once. A step logs its own failure and returns false;
// the caller then rolls back.
#pragma once

#include <string>

class VarnDBConnection;
class VarnSealedChange;

namespace varn_records {

// Grants one shop element inside the change, checking (a broken set is reset, and the grant goes on)
// and sealing the sealed set it touches. granted tells whether anything changed: an element already
// owned or an unknown booster changes nothing. False for an unknown type, an empty name, or a failure.
bool grantElement(VarnSealedChange& change, const std::string& name, int type, const std::string& cardBack,
                  const std::string& fraction, bool& granted);

// Marks the mission won at the difficulty and recounts the profile's campaign counter. marked is false
// (logged) when the campaign has no such mission or difficulty; false only for a failed statement.
bool markMissionCompleted(VarnDBConnection& db, int campaignId, int missionTag, int difficult, bool& marked);

// Inserts one game-log row (inserted tells whether it was; a refused row is logged and loses only
// itself) and clears the mark of a battle in progress; false when the mark could not be cleared.
bool insertGameLog(VarnDBConnection& db, bool isWin, int gameTime, int gameType, int startCards, int endCards,
                   int playRounds, int playerDeckId, bool& inserted);

// The statements that add deltas to the credits and rating, and to the draft run's wins and lives,
// each kept within range and floored where the record is.
std::string addToPlayerSetting(int credits, int raiting);
std::string addToDraftSetting(int wins, int lives);

}  // namespace varn_records
