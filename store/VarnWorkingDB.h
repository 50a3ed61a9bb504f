// The game's only door to the player's data base "Varn.db3" in the writable directory. A plain object
// with one method per query or change; it holds no connection: every method opens the file, runs its
// statements and closes it before returning, so callers create the object around one use and delete
// it. Failures are logged with the store's fixed messages and returned as false, zero or empty.
// Changes of several statements, and a change with its seal, run in one transaction.
//
// The definition is split by role: VarnWorkingDB.cpp (access layer), VarnWorkingDBDecks.cpp (decks),
// VarnWorkingDBSeal.cpp (save-data seal), VarnWorkingDBUpgrade.cpp (creation and upgrades).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class VarnDBConnection;

class VarnWorkingDB {
public:
    using CardList = std::vector<std::pair<std::string, int>>;

    VarnWorkingDB();
    virtual ~VarnWorkingDB();

    // Access layer.
    static std::string dataBasePath();
    bool setEnableForeignKeys(bool enable);

    // Decks.
    int loadDeckCardForBuilder(int deckId, std::vector<std::string>& names, std::vector<int>& counts);
    bool saveDeckCardForBuilder(int deckId, const CardList& cards);
    bool updateDeckNamesForBuilder(int deckId, const std::string& name);
    // The new deck's id, 0 when it could not be added.
    int addDeckNameForBuilder();
    // The smallest deck id left, 0 when none is left or the delete failed.
    int deleteDeckNameForBuilder(int deckId);
    bool updateDeckTime(int deckId);
    int loadDeckNamesForBuilderWithBackAndBase(std::vector<std::string>& names, std::vector<std::string>& cardBacks,
                                               std::vector<int>& cardCounts, std::vector<int>& deckIds,
                                               std::vector<bool>& isBase);
    int loadDeckNamesForBuilderWithBack(std::vector<std::string>& names, std::vector<std::string>& cardBacks,
                                        std::vector<int>& cardCounts, std::vector<int>& deckIds);
    int loadDeckNamesForBuilder(std::vector<std::string>& names, std::vector<int>& cardCounts,
                                std::vector<int>& deckIds);
    // The deck's default faction tag (0 when it has no row); cardBack receives its card back.
    int loadCardFractionForBuilder(int deckId, std::string& cardBack);
    int loadFractionInfoInDeck(int deckId, std::vector<bool>& flags);
    int loadFractionInfoInDeck(int deckId, std::string& flags);
    int loadFractionCountInDeck(int deckId);
    // Fills flags from index 0, growing it when it is shorter than the rows.
    int loadFilterForBuilder(int deckId, std::vector<bool>& flags);
    int loadFilterForBuilderFilter(int deckId, std::vector<bool>& active, std::vector<bool>& isDefault,
                                   std::string& cardBack);
    bool saveFilterForBuilderFilter(int deckId, const std::vector<bool>& flags);
    bool saveDefaultFilterForBuilderFilter(int deckId, int defaultFractionTag, const std::string& cardBack);
    std::vector<int> loadDeckIdForDemoGame();
    int loadAllCardNameStart(std::vector<std::string>& names);
    int loadReservCardAndSaveFile();
    void loadReservCardAndSaveFile(int);

    // Save-data seal over the five sealed sets (1 credits and rating, 2 boosters, 3 collection,
    // 4 draft cards, 5 draft wins and lives).
    static constexpr int kSealSetCount = 5;
    bool updateAllCryptoParam();
    bool _updateCryptoParamTag(int set);
    // True when the set's seal matches. A broken seal sends the anti-tamper report; a set that
    // could not be read is not reported and gives false.
    bool _isCryptoParamTag(int set);
    bool _cleanParamTag(int set);
    bool _loadCryptoNext(std::string& link, int set);
    bool _loadCryptoCurrent(std::string& link, int set);
    int _loadPlayerSetting(int& credits, int& raiting);
    int _loadDraftSetting(int& wins, int& lives);
    CardList _loadReserv();
    int _loadAllBoosters(CardList& boosters);
    int _loadDeckCardForDraft(CardList& cards);
    bool updateCardCollected(int count);

    // For the store's sealed operations: one connection and one transaction around an optional
    // check of the set, the change (or read) and the seal, so data and seal never part.
    enum class SealCheck { kNone, kResetAndGoOn, kResetAndStop };
    struct SealedResult {
        bool ok = false;      // everything ran and was committed
        bool broken = false;  // the check failed: the set was reset (and the report sent)
    };
    SealedResult _runSealed(int set, SealCheck check, bool sealAfter,
                            const std::function<bool(VarnDBConnection&)>& body);

    // Creation and upgrades of the writable file.
    static constexpr int kCurrentVersion = 370;
    static constexpr int kOldestUpgradableVersion = 280;
    enum class CopyResult { kCreated, kCurrent, kUpgraded, kReplaced, kFailed };
    CopyResult _dataBaseCopy();
    int _getVersionGame();
    bool _updateVersion(int version);
    bool _updateDatabaseParametrs();

private:
    bool _open(VarnDBConnection& db) const;
};
