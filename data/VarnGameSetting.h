// The settings record that carries the mode and a battle's set-up from scene to scene. The session
// owns the one record: the start scene creates it and hands it on as each new scene's user data,
// and it ends through deleteOfScene alone. Construction also applies the developer switches of
// "setting.json".
#pragma once

#include <ctime>
#include <string>

namespace engine {
class Node;
}

class VarnGameSetting {
public:
    static constexpr int kDefaultOpponentRank = 250;
    static constexpr int kDefaultUpdateTime = 3;
    static constexpr int kMinUpdateTime = 1;
    static constexpr const char* kSettingFile = "setting.json";

    // Game types.
    static constexpr int kGameTypeDuel = 0;
    static constexpr int kGameTypeOnline = 1;
    static constexpr int kGameTypeUnused = 2;
    static constexpr int kGameTypeMenu = 3;
    static constexpr int kGameTypeDemo = 4;
    static constexpr int kGameTypeTutorial = 5;
    static constexpr int kGameTypeShop = 6;
    static constexpr int kGameTypeBoosters = 7;
    static constexpr int kGameTypeCampaign = 8;
    static constexpr int kGameTypeCodes = 9;
    static constexpr int kGameTypeOnlineBot = 10;
    static constexpr int kGameTypeDraft = 11;
    static constexpr int kGameTypeDraftBot = 12;

    // What a game type means to the battle and the screens around it.
    struct GameTypeTraits {
        bool online;           // played through the online link (the draft games too)
        bool draft;            // with the draft deck
        bool bot;              // an online game against the computer
        bool timed;            // phases against the clock (others only with the test switch)
        bool keepsBackground;  // the lobby or the mission list chose the background
        bool mayConcede;       // the menu button offers the concede window, not a plain return
    };
    // A type outside the table is an offline game that may be conceded.
    static const GameTypeTraits& traitsOf(int type);
    const GameTypeTraits& traits() const { return traitsOf(m_gameType); }

    VarnGameSetting();
    virtual ~VarnGameSetting();
    VarnGameSetting(const VarnGameSetting&) = delete;
    VarnGameSetting& operator=(const VarnGameSetting&) = delete;

    // The record a scene carries as its user data (every scene's user data is a record or nothing);
    // null for no scene.
    static VarnGameSetting* ofScene(const engine::Node* scene);
    // Ends the session's record: takes it from the scene and, while a fade runs there, from the
    // scenes on either side, then deletes it once.
    static void deleteOfScene(engine::Node* scene);

    void setUserTag(int tag) { m_userTag = tag; }
    int getUserTag() const { return m_userTag; }
    void setUserName(const std::string& name) { m_userName = name; }
    const std::string& getUserName() const { return m_userName; }
    void setOpponentName(const std::string& name) { m_opponentName = name; }
    const std::string& getOpponentName() const { return m_opponentName; }
    void setOpponentAvatarName(const std::string& name) { m_opponentAvatarName = name; }
    const std::string& getOpponentAvatarName() const { return m_opponentAvatarName; }
    void setGameHash(const std::string& hash) { m_gameHash = hash; }
    const std::string& getGameHash() const { return m_gameHash; }
    void setOpponentRank(int rank) { m_opponentRank = rank; }
    int getOpponentRank() const { return m_opponentRank; }
    void resetOpponentRank() { m_opponentRank = kDefaultOpponentRank; }
    void setBackgroundTag(int tag) { m_backgroundTag = tag; }
    int getBackgroundTag() const { return m_backgroundTag; }
    void setGameId(int id) { m_gameId = id; }
    int getGameId() const { return m_gameId; }

    // Demo (4) and tutorial (5) battles are played by the computer on the player's side too.
    void setGameType(int type);
    int getGameType() const { return m_gameType; }
    // The online link's polling interval in whole seconds; never below one.
    void setUpdateTime(int seconds) { m_updateTime = seconds < kMinUpdateTime ? kMinUpdateTime : seconds; }
    int getUpdateTime() const { return m_updateTime; }
    void setPlayerBot(bool bot) { m_playerBot = bot; }
    bool isPlayerBot() const { return m_playerBot; }
    void setPlayerDeckId(int id) { m_playerDeckId = id; }
    int getPlayerDeckId() const { return m_playerDeckId; }
    void setOpponentDeckId(int id) { m_opponentDeckId = id; }
    int getOpponentDeckId() const { return m_opponentDeckId; }
    void setCampaignId(int id) { m_campaignId = id; }
    int getCampaignId() const { return m_campaignId; }
    void setMissionId(int id) { m_missionId = id; }
    int getMissionId() const { return m_missionId; }
    void setDifficultTag(int tag) { m_difficultTag = tag; }
    int getDifficultTag() const { return m_difficultTag; }

    void setAccessTestFunctions(bool on) { m_accessTestFunctions = on; }
    bool isAccessTestFunctions() const { return m_accessTestFunctions; }
    // Also switches the data-file table between the plain and the enciphered files.
    void setDisableProtection(bool on);
    bool isDisableProtection() const { return m_disableProtection; }
    void setFullMenu(bool on) { m_fullMenu = on; }
    bool isFullMenu() const { return m_fullMenu; }
    void setCreateCryptoFiles(bool on) { m_createCryptoFiles = on; }
    bool isCreateCryptoFiles() const { return m_createCryptoFiles; }

    // 0 off, 1 the lobby creates games by itself, 2 it joins them; non-zero selects game type 10.
    void setMultiplayerBotState(int state);
    int getMultiplayerBotState() const { return m_multiplayerBotState; }
    // The same for the draft lobby; non-zero selects game type 12.
    void setDraftplayerBotState(int state);
    int getDraftplayerBotState() const { return m_draftplayerBotState; }

    void setMissionReward(const std::string& reward) { m_missionReward = reward; }
    void clearMissionReward() { m_missionReward.clear(); }
    // Only a campaign battle has a mission reward.
    std::string getMissionReward() const;

    void setBackupMode(int mode) { m_backupMode = mode; }
    int getBackupMode() const { return m_backupMode; }
    void setReduceDraftLive(bool reduce) { m_reduceDraftLive = reduce; }
    bool isReduceDraftLive() const { return m_reduceDraftLive; }

    void setTimeEnterBackground();
    // Adds the whole seconds since the last background stamp to the time in background.
    void setTimeEnterForeground();
    int getTimeBackground() const { return m_timeBackground; }
    void resetTimeBackground() { m_timeBackground = 0; }

    bool isButtonTouchEnable() const;

private:
    void _loadDataFromFile(const std::string& name);
    // Applies one developer switch; false when the name is not one.
    bool _applySwitch(const std::string& name, double value);

    int m_userTag = 0;
    std::string m_userName;
    std::string m_opponentName = "AI";
    std::string m_opponentAvatarName = "a_default";
    std::string m_gameHash;
    int m_opponentRank = kDefaultOpponentRank;
    int m_backgroundTag = 0;
    int m_gameId = 0;
    int m_gameType = 0;
    int m_updateTime = kDefaultUpdateTime;
    bool m_playerBot = false;
    int m_playerDeckId = 0;
    int m_opponentDeckId = 0;
    int m_campaignId = 0;
    int m_missionId = 0;
    int m_difficultTag = 0;
    bool m_accessTestFunctions = false;
    bool m_disableProtection = false;
    bool m_fullMenu = false;
    bool m_createCryptoFiles = false;
    int m_multiplayerBotState = 0;
    int m_draftplayerBotState = 0;
    std::string m_missionReward;
    int m_backupMode = 0;
    bool m_reduceDraftLive = false;
    time_t m_timeEnterBackground = 0;
    int m_timeBackground = 0;
};
