// The link of one online battle: it carries the battle's messages to the lobby service
// ("/multv2/api.php") and the opponent's back. The battle scene creates it when it sets up the
// decks, hands it the player's pack, and from then on tells it what the player does: the cards
// placed in a tactics phase, each step of the action phase, the end of the game. Every sync-delay
// seconds the link sends the request at the front of its queue (or updateconnection when nothing is
// queued) and calls the battle back with the opponent's pack, positions and steps, emotes,
// connection warnings and a game over. It also sends the player's emotes.
//
// Card tags: each side numbers its own cards 20000-29999 and the opponent's 30000-39999. Steps go
// out in the receiver's numbering (the tag swap); positions travel in the sender's.
//
// Ownership: the battle scene owns the link (one reference) and calls stop() before it lets go;
// every request in flight holds another reference, so a reply that arrives later finds the link
// but no battle to call. The statistics and the settings record belong to the battle.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class VarnGameSetting;
class VarnStatistics;

enum enumVarnRequestAPIType {
    kVarnRequestSetCardsPack = 1,
    kVarnRequestGetCardsPack = 2,
    kVarnRequestSetCardsPosition = 3,
    kVarnRequestGetCardsPosition = 4,
    kVarnRequestSetCardStep = 5,
    kVarnRequestGetCardStep = 6,
    kVarnRequestSetGameOver = 7,
};

class VarnRequestMultiplayer : public engine::Ref {
public:
    // Kinds of the message callback: no good reply for the seconds, back from the background, the
    // opponent silent for the seconds.
    static constexpr int kMessageNoReply = 1;
    static constexpr int kMessageBackground = 2;
    static constexpr int kMessageOpponentDelay = 3;
    // Kinds of the game-over callback: 1 and 2 lose, 3 and 4 win.
    static constexpr int kGameOverNoReply = 1;
    static constexpr int kGameOverBackground = 2;
    static constexpr int kGameOverOpponentDelay = 3;
    static constexpr int kGameOverOpponentConceded = 4;

    static constexpr float kWarningSeconds = 10;
    static constexpr float kGiveUpSeconds = 60;
    static constexpr float kBackgroundGiveUpSeconds = 15;
    // setgameover goes out this many times at most.
    static constexpr int kGameOverSends = 3;

    static constexpr int kFirstOwnTag = 20000;
    static constexpr int kLastOwnTag = 29999;
    static constexpr int kFirstOpponentTag = 30000;
    static constexpr int kLastOpponentTag = 39999;

    static constexpr const char* kBotEmote = "emote_uef_1";

    // The callbacks into the battle: a target and one of its member functions each.
    using PackCallback = void (engine::Ref::*)(const std::vector<std::string>& cardNames,
                                               const std::string& cardBack,
                                               const std::string& fractionFilter);
    using PositionsCallback = void (engine::Ref::*)(const std::vector<int>& cardTags,
                                                    const std::vector<int>& areaTags,
                                                    const std::vector<int>& positionsInArea);
    // True when the battle took the step; false when it was busy and wants it again.
    using StepCallback = bool (engine::Ref::*)(int cardActive, int cardTarget);
    using MessageCallback = void (engine::Ref::*)(int kind, float seconds);
    using EmotionCallback = void (engine::Ref::*)(const std::string& name);
    using GameOverCallback = void (engine::Ref::*)(int kind);

    VarnRequestMultiplayer();
    ~VarnRequestMultiplayer() override;
    VarnRequestMultiplayer(const VarnRequestMultiplayer&) = delete;
    VarnRequestMultiplayer& operator=(const VarnRequestMultiplayer&) = delete;

    // The lobby endpoint; the draft games set the draft lobby's.
    void setServerURL(const std::string& url) { serverUrl_ = url; }
    const std::string& getServerURL() const { return serverUrl_; }
    void setStatistics(VarnStatistics* statistics) { statistics_ = statistics; }
    // The record with the game id, game hash, user tag, sync delay, background time and game type.
    void setGameSetting(VarnGameSetting* setting) { setting_ = setting; }

    void setCallbackGetCardPack(engine::Ref* target, PackCallback callback);
    void setCallbackGetCardsPosition(engine::Ref* target, PositionsCallback callback);
    void setCallbackGetCardStep(engine::Ref* target, StepCallback callback);
    void setCallbackGetMessage(engine::Ref* target, MessageCallback callback);
    void setCallbackGetEmotionName(engine::Ref* target, EmotionCallback callback);
    void setCallbackGetGameOver(engine::Ref* target, GameOverCallback callback);

    // The player's pack; starts the tick, whose first run sends it. Arms the bot emote in the bot games.
    void setCardPack(const std::vector<std::string>& cardNames, const std::string& fractionFilter,
                     const std::string& cardBack);
    // The player's tactics phase of the round has ended: its positions go out.
    void setActiveSetCardsPosition(int round);
    // An own step: (acting tag, target tag), (acting tag, -1) for a pass, (acting tag, 0) when the
    // card starts acting.
    void setActiveApiSetCardStep(int cardActive, int cardTarget);
    void setActiveApiGetCardStep();
    // "win", "lose" or "concede".
    void setActiveSetGameOver(const std::string& winStatus);
    // The player's emote, sent with the next tick that sends; a later one replaces one not yet sent.
    void addEmotionName(const std::string& name);
    const std::string& getEmotionName() const { return emotionToSend_; }

    // The battle is going: the tick stops for good and no callback is made any more.
    void stop();

    // The tick, every sync-delay seconds.
    void _updateTick(float dt);
    // The reply handler of each request kind (0 updateconnection, 1-7 the queue's types, 8 setemotion).
    template <int Kind>
    void _onReply(engine::HttpClient*, engine::HttpResponse* response) {
        _handleResponse(Kind, response);
    }
    // What each handler does; a test hands it a reply.
    void _handleResponse(int kind, engine::HttpResponse* response);

    // Read by the battle and by tests.
    const std::deque<int>& getRequestQueue() const { return queue_; }
    bool isWaiting() const { return waiting_; }
    bool isTicking() const;
    int getStepTag() const { return stepTag_; }
    int getGameRound() const { return gameRound_; }
    float getSecondsWithoutReply() const { return secondsWithoutReply_; }
    // The own steps the service has not confirmed yet, by number.
    const std::vector<int>& getUnconfirmedStepNumbers() const { return stepNumbers_; }
    int getBotEmoteCountdown() const { return botEmoteCountdown_; }

    // The tag swap: a card tag in the other side's numbering; any other value as it is.
    static int swapTag(int value);

private:
    // The requests beside the queue's types: updateconnection when nothing is queued, and the emote.
    static constexpr int kRequestUpdateConnection = 0;
    static constexpr int kRequestSetEmotion = 8;

    struct Pending {
        int cardActive = 0;
        int cardTarget = 0;
    };
    // What one reply brought; cleared before each reply is read.
    struct Received {
        std::string action;
        std::string value;
        int opponentDelay = 0;
        int cardActive = 0;
        int cardTarget = 0;
        std::vector<int> cardTags;
        std::vector<int> areaTags;
        std::vector<int> positions;
        std::vector<std::string> cardNames;
        std::string fractionFilter;
        std::string cardBack;
    };

    // Queue rules.
    void _addRequest(int type);
    void _popRequest();
    bool _isQueued(int type) const;

    // Requests (VarnRequestMultiplayerRequests.cpp).
    void _sendRequest(int kind);
    std::string _fieldValue(int field) const;

    // Replies (VarnRequestMultiplayerReplies.cpp).
    // Clears what the last reply brought, reads this one; false, with a message of kind 1, when it
    // failed or could not be read.
    bool _readReply(engine::HttpResponse* response);
    void _afterSetCardStep();
    void _afterGetCardsPack();
    void _afterGetCardsPosition();
    void _afterGetCardStep();
    // A pack the battle can build a deck of: names of the catalogue, a known card back, six flags.
    bool _isPackValid() const;

    // Game over and messages.
    void _reportMessage(int kind, float seconds);
    void _gameOver(int kind);
    void _stopTick();

    // The bot emote (VarnRequestMultiplayerEmote.cpp).
    void _armBotEmote();
    void _updateBotEmote(float dt);
    void _showBotEmote();

    // The first card whose active light is on, or null.
    engine::Ref* _findActingCard() const;
    bool _isBotGame() const;

    template <typename Callback>
    struct Slot {
        engine::Ref* target = nullptr;
        Callback callback = nullptr;
    };

    VarnStatistics* statistics_ = nullptr;
    VarnGameSetting* setting_ = nullptr;
    std::string ownFractionFilter_;
    std::vector<std::string> ownCardNames_;
    std::string ownCardBack_;
    int gameRound_ = 0;

    Slot<PackCallback> pack_;
    Slot<PositionsCallback> positions_;
    Slot<StepCallback> step_;
    Slot<MessageCallback> message_;
    Slot<EmotionCallback> emotion_;
    Slot<GameOverCallback> gameOver_;

    bool waiting_ = false;
    std::deque<int> queue_{kVarnRequestSetCardsPack};
    int gameOverSends_ = 0;
    int stepTag_ = 0;
    int clearThisStep_ = -1;
    std::vector<Pending> stepPairs_;
    std::vector<int> stepNumbers_;
    std::string winStatus_;
    std::string emotionToSend_;
    Received received_;
    float secondsWithoutReply_ = 0;
    std::string serverUrl_;
    int botEmoteCountdown_ = 0;
    bool botEmoteArmed_ = false;
    bool ticking_ = false;
    // Stopping is final: after a game over or stop() the tick never starts again.
    bool stopped_ = false;
    bool gameOverCalled_ = false;
};
