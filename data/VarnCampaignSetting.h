// The rules of one campaign mission (or of the battle tutorial) at the current difficulty: command
// points and victory goals of both sides, their decks and start cards, round limits, cards of the
// opponent to destroy and of the player to keep alive, card backs and faction lamps. The battle
// scene owns one per campaign or tutorial battle; it lends it its array of card nodes, which this
// record never owns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/VarnCardData.h"

namespace engine {
class Array;
class Ref;
}  // namespace engine

class VarnGameSetting;

class VarnCampaignSetting {
public:
    // What the goals read of a card node in play: its record and whether the opponent plays it.
    struct CardInPlay {
        const VarnCardData* record = nullptr;
        bool opponent = false;
    };
    // Card nodes belong to the battle layer above; it registers how to read one. Until then (and
    // for a node the reader does not know, read as no record) a card node counts as no card at all.
    using CardReader = std::function<CardInPlay(engine::Ref*)>;
    static void setCardReader(CardReader reader);

    // The directory the battle tutorial passes; its files are plain and read without the table.
    static constexpr const char* kTutorialDir = "tutorilal/";

    VarnCampaignSetting();
    virtual ~VarnCampaignSetting();

    // Loads the rules file of the record's difficulty from the mission directory; the rules' background
    // tag goes into the record. Without a record: difficulty 0, and the tag is dropped.
    void loadMissionInfo(const char* path, VarnGameSetting* setting);

    int getPlayerCP() const { return m_playerCP; }
    int getEnemyCP() const { return m_enemyCP; }
    int getPlayerVP() const { return m_playerVP; }
    int getEnemyVP() const { return m_enemyVP; }
    int getWinRound() const { return m_winRound; }
    int getLoseRound() const { return m_loseRound; }
    std::vector<std::string> getPlayerDeck() const { return m_playerDeck; }
    std::vector<std::string> getEnemyDeck() const { return m_enemyDeck; }
    int getPlayerDeckStartCount() const { return static_cast<int>(m_playerStart.size()); }
    int getEnemyDeckStartCount() const { return static_cast<int>(m_enemyStart.size()); }
    // Each start card goes to the front in list order, so they end up in reverse list order.
    void addPlayerDeckStart(std::vector<std::string>& deck) const;
    void addEnemyDeckStart(std::vector<std::string>& deck) const;
    const char* getPlayerCardBack() const { return m_playerCardBack.c_str(); }
    void setPlayerCardBack(const char* back) { m_playerCardBack = back ? back : ""; }
    const char* getEnemyCardBack() const { return m_enemyCardBack.c_str(); }
    const char* getPlayerFractionFilter() const { return m_playerFractionFilter.c_str(); }
    const char* getEnemyFractionFilter() const { return m_enemyFractionFilter.c_str(); }
    void setArrayCards(engine::Array* cards) { m_arrayCards = cards; }

    bool isWinRound(int round) const { return m_winRound > 0 && round >= m_winRound; }
    bool isLoseRound(int round) const { return m_loseRound > 0 && round >= m_loseRound; }
    bool isLosePriority() const { return m_losePriority; }
    // Strikes the opponent's dead cards off the destroy list; true once it is empty.
    bool isDeckDestroy();
    // Whether every card to save is among the player's living cards or names[start..].
    bool isDeckSave(const std::vector<std::string>& names, int start) const;
    bool isCardInListForSaveDestroy(bool save, const char* id) const;

private:
    void _loadMissionSettingFromFile(const std::string& path, VarnGameSetting* setting);
    void _applyNumber(const std::string& key, double value, VarnGameSetting* setting);
    void _applyText(const std::string& missionPath, const std::string& key, const std::string& value);
    void _loadDeckFromFile(std::vector<std::string>& list, const std::string& path) const;
    bool _isCardInListForSave(const char* id) const;
    bool _isCardInListForDestroy(const char* id) const;

    int m_playerCP = 10;
    int m_enemyCP = 0;
    int m_playerVP = 10;
    int m_enemyVP = 10;
    int m_winRound = 0;
    int m_loseRound = 0;
    std::vector<std::string> m_destroyList;
    std::vector<std::string> m_saveList;
    std::vector<std::string> m_playerStart;
    std::vector<std::string> m_enemyStart;
    std::vector<std::string> m_playerDeck;
    std::vector<std::string> m_enemyDeck;
    std::string m_playerCardBack;
    std::string m_enemyCardBack;
    std::string m_playerFractionFilter = "100000";
    std::string m_enemyFractionFilter = "100000";
    engine::Array* m_arrayCards = nullptr;  // not owned
    bool m_destroyGoal = false;
    bool m_losePriority = false;
};
