// The game's only door to the player's data base "Varn.db3" in the writable directory. A plain object
// with one method per query or change; it holds no connection: every method opens the file, runs its
// statements and closes it before returning, so callers create the object around one use and delete
// it. Failures are logged with the store's fixed messages and returned as false, zero or empty.
// Changes of several statements, and a change with its seal, run in one transaction.
//
// The definition is split by role: VarnWorkingDB.cpp (access layer), VarnWorkingDBDecks.cpp (decks),
// VarnWorkingDBSeal.cpp (save-data seal), VarnWorkingDBUpgrade.cpp (creation and upgrades).
//
// What every method's definition builds on: _open() below (a failed open is already logged; the
// method then returns its failure value at once and runs nothing), VarnDBConnection (text values
// bound to '?', integers written into the text with format(), query tables whose columns are found
// by name, a missing one being an error), VarnDBTransaction, the fixed messages of VarnDBMessages.h,
// and for sealed sets _runSealed() or the chain functions of VarnSeal.h inside a transaction.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/VarnBattleResults.h"
#include "store/VarnDBCheckBound.h"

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
    int loadDeckNamesForBuilderWithBackAndBase(std::vector<std::string>& names,
                                               std::vector<std::string>& cardBacks,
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

    // ---- Player records -------------------------------------------------------------------------
    // Defined in VarnWorkingDBCollection.cpp, VarnWorkingDBShop.cpp, VarnWorkingDBSettings.cpp,
    // VarnWorkingDBCampaign.cpp, VarnWorkingDBLog.cpp and VarnWorkingDBDraft.cpp. Sealed reads check
    // their set first; a broken set is reset (and reported) before the read or change goes on or stops.
    // Lists are appended to unless a comment says they are refilled from index 0.

    // Collection (set 3), boosters (set 2) and the collection screen's filter.
    CardList loadDeckCardForCollection();
    int loadReservCardForBuilder(int deckId, CardList& cards);
    bool addCardToReservFromBooster(const CardList& cards);
    // Opens one pack of the kind: its count falls by one and the drawn cards join the collection in
    // one transaction, so no app end between the two loses the cards or keeps the pack. left gets
    // the packs of the kind still owned. False, with nothing changed, when no pack of the kind is
    // left, the boosters' seal is broken (the set is reset) or a write failed.
    bool openBooster(const std::string& name, const CardList& cards, int& left);
    bool updateCardToReservAfterSell(const CardList& cards);
    // Sells surplus copies back: each card's count set as given and the credits added, in one
    // transaction, so no app end between the two loses cards unpaid. False, with nothing changed,
    // when the credits' or the collection's seal is broken (the set is reset) or a write failed.
    bool sellCardsFromReserv(const CardList& cards, int credits);
    int loadBoosters(CardList& boosters);
    bool updateBoosters(const std::pair<std::string, int>& booster);
    int loadBoostersCount();
    // Row i sets factions[i] and costs[i]; the lists grow when shorter than the rows.
    int loadFilterForCollection(std::vector<bool>& factions, std::vector<bool>& costs);
    // Rows 1 to 9; a switch the lists do not hold is written as off.
    bool saveFilterForCollection(const std::vector<bool>& factions, const std::vector<bool>& costs);

    // Shop: element types of a purchase.
    enum ShopElementType {
        kShopBooster = 1,
        kShopCardBack = 2,
        kShopAvatar = 3,
        kShopCampaign = 4,
        kShopCard = 6
    };
    // Grants one element, and with a price above 0 pays for it from the credits in the same
    // transaction. True when the element was granted (and paid); an element already owned, an
    // unknown booster, an unknown type, too few credits or a broken credits seal grant and pay nothing.
    bool saveBuyElementInShop(const std::string& name, int type, const std::string& cardBack,
                              const std::string& fraction, int price = 0);
    // The shop's offers from the four list files, without what the player owns; returns how many.
    int loadDeckElementsForShop(std::vector<std::string>& names, std::vector<int>& types);

    // Game settings.
    bool loadGameSetting(bool& soundOn, bool& musicOn, int& updateTime, std::string& playerName);
    bool saveGameSetting(bool soundOn, bool musicOn, int updateTime, const std::string& playerName);
    bool savePlayerAvatar2(int avatarId);

    // Credits and rating (set 1). updatePlayerSetting adds deltas; false when nothing was applied.
    int loadPlayerSetting(int& credits, int& raiting);
    bool updatePlayerSetting(int credits, int raiting);
    int getPlayerRaiting();

    // Profile counters.
    bool loadPlayerProfile(int& maxRaiting, int& bestDraft, int& boostersOpened, int& cardCollected,
                           int& ranked, int& draft, int& challenge, int& compaign, int& duel);
    bool addOpenBoosters();

    // Avatars and card backs. updatePlayerAvatar keeps the current avatar when name is not owned.
    bool loadPlayerAvatar(std::string& name);
    bool updatePlayerAvatar(const std::string& name);
    int loadAllPlayerAvatar(std::vector<std::string>& names);
    // Owned card backs whose name contains the text; backNames is refilled from index 0.
    int loadBackCardForBuilderFilter(const std::string& pattern, std::vector<std::string>& backNames);

    // Progress backup.
    int loadBackupSetting(bool& aviable, int& secondsSinceUpload);
    bool saveTimeUploadBackup();

    // Campaigns and missions. The mission lists are refilled from index 0 (count entries at least),
    // mission n at index n - 1; loadMissions returns how many missions it found.
    int loadCampaignNames(std::vector<std::string>& names, std::vector<std::string>& fractions,
                          std::vector<bool>& owned, std::vector<int>& ids);
    bool loadCampaingMission(std::string& name, std::string& fraction, int campaignId);
    bool loadCampaingFolderName(std::string& name, std::string& cardBack, int campaignId);
    bool loadCampaingFolderName(std::string& name, int campaignId);
    int loadMissions(std::vector<bool>& check, std::vector<bool>& normal, std::vector<bool>& hard,
                     std::vector<bool>& veryHard, int count, int campaignId);
    bool setCampaingMissionCompleted(int campaignId, int missionTag, int difficult);
    bool _updateMissionWin();
    // A campaign is stored under the name its folder and the campaign list give it ("campaign_kht"),
    // whichever way it was granted; a reward token names it "Campaign" + faction code.
    static std::string campaignName(std::string_view factionCode);
    // Renames campaigns stored under a token's spelling ("CampaignKHT", as granted before) to their
    // list name, unless a campaign of that name is held already; the missions stay with the row.
    // Run at every start, so such a data base keeps its campaign.
    bool mendCampaignNames();

    // Game log and the mark of a battle left unfinished.
    bool saveLogGamePlayed(bool isWin, int gameTime, int gameType, int startCards, int endCards,
                           int playRounds, int playerDeckId);
    int loadLogGamesPlayed(std::string& ids, std::string& gameTimes, std::string& isWins,
                           std::string& raitings, std::string& gameTypes, std::string& startCards,
                           std::string& endCards, std::string& playRounds, std::string& playerDeckIds,
                           std::string& fractionTags);
    bool deleteLogGamesPlayed(const std::vector<int>& ids);
    // Everything a finished battle leaves, the mark's clearing with it, in one transaction
    // (VarnWorkingDBResults.cpp). False, with nothing written, when the file or a statement failed;
    // written tells what a committed write holds.
    bool saveBattleResults(const VarnBattleResults& results, VarnBattleResults::Written& written);
    static constexpr int kNoGameLost = -1;
    bool saveGameTypeInGameLost(int gameTag, int gameValue);
    int getGameTypeInGameLost();
    int getGameValueInGameLost();

    // Draft run: the deck and pending offers (set 4), wins and lives (set 5).
    int getDeckCardDraftCount();
    bool saveDeckCardForDraft(const CardList& cards);
    // Pays the price from the credits and stores the run's first rows (its first offer) in one
    // transaction, so that no app end between the two leaves a run paid for and not begun. False,
    // with nothing changed, for an empty list, too few credits, broken credits (reset and
    // reported) or a failed write.
    bool payForDraft(int price, const CardList& cards);
    // Stores the finished deck (no offer rows) and gives the run its lives in one transaction. A run
    // under way (1 to lives left) keeps what it has: a deck finished short of 30 cards comes back
    // here on every visit, and must not gain lives by it.
    bool completeDraftDeck(const CardList& cards, int lives);
    // One prize of a draft run's end: a booster or a card (its shop kind and name), or credits.
    struct RunPrize {
        int type = kShopBooster;
        std::string name;
        int credits = 0;
        static RunPrize ofCredits(int amount) { return {0, {}, amount}; }
    };
    // Ends the draft run in one transaction: wins and lives back to 0, the draft cards emptied and
    // the prizes granted, so that no app end between them loses the prizes or grants them twice.
    // granted[i] tells whether prize i was granted (a booster the table has no row for is not).
    // False, with nothing changed, when a step fails.
    bool endDraftRun(const std::vector<RunPrize>& prizes, std::vector<bool>& granted);
    int loadDeckCardForDraft(CardList& cards);
    int loadDeckCardForDraftChallenge(CardList& cards);
    int loadDraftSetting(int& wins, int& lives);
    bool updateDraftSetting(int wins, int lives);
    // ---- end of Player records ------------------------------------------------------------------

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
    // Granting one element of a shop kind on an open connection, inside the caller's transaction:
    // the sealed set it changes (0 for none; the caller checks it before and seals it after), and
    // the grant itself; granted tells whether anything changed. False for an unknown kind or a
    // failed write (logged).
    static int _grantSet(int type);
    static bool _grantElement(VarnDBConnection& db, const std::string& name, int type,
                              const std::string& cardBack, const std::string& fraction, bool& granted);

    // The writable file before the start-up relies on it (VarnWorkingDBFile.cpp). A locked file, or
    // one that cannot be opened or read for another reason, is left alone for this start; an
    // unusable one is set aside and the start-up goes on as a first start. why says what was found.
    enum class FileState { kMissing, kUsable, kLocked, kUnusable };
    static FileState _checkDataBaseFile(std::string& why);
    // Moves the file, and any journal beside it, to the first free "Varn.db3.unusable-<n>" and logs
    // why; the new path, or empty (logged) when it could not be moved. Nothing is ever deleted.
    static std::string _setDataBaseAside(const std::string& why);

    // Creation and upgrades of the writable file.
    static constexpr int kCurrentVersion = 370;
    static constexpr int kOldestUpgradableVersion = 280;
    static constexpr const char* kPackagedFileName = "Varn0.db3";
    enum class CopyResult { kCreated, kCurrent, kUpgraded, kReplaced, kFailed };
    CopyResult _dataBaseCopy();
    int _getVersionGame();
    bool _updateVersion(int version);
    bool _updateDatabaseParametrs();
    // The upgrade chain on any open data base (the writable file, or a download before it becomes it).
    static bool _upgrade(VarnDBConnection& db);

    // A downloaded backup at path, made ready to become the data base (VarnWorkingDBRestore.cpp):
    // checked whole, of a version the chain takes, with nothing in it the game does not make,
    // upgraded there, and then holding exactly the schema of the packaged copy. Empty when it is
    // ready; otherwise why it is refused (the file at path is then of no use). Every check runs
    // within the bounds (VarnDBCheckBound), the schema's first.
    static std::string _prepareRestoredFile(
        const std::string& path, const VarnDBCheckBound::Limits& bounds = VarnDBCheckBound::kDownloadedFile);

private:
    // Opens "Varn.db3" in the writable directory, never creating it; false (logged) when it failed.
    bool _open(VarnDBConnection& db) const;
};
