/*
 * Builds a data base file as a given older version would have left it. The package's schema comes
 * first, then the player's rows, then the pieces that version had, and last the stored version and
 * the seals. The order matters: the pieces alter tables and rows that the first two steps made,
 * and sealing has to follow the values it covers.
 */
#include "OldVersionFile.h"

#include <gtest/gtest.h>

#include "store/VarnDBConnection.h"
#include "store/VarnSeal.h"
#include "tests/support/TempDir.h"

namespace varn::test {
namespace {

// What each version's own upgrade steps had added, oldest first; a file of version v holds every
// piece from a version up to v. GameCrypto's rows hold the configured chain start.
struct Piece {
    // The first version that has the piece. The builder stops at the first piece above the wanted
    // version, so the array must stay sorted by this number.
    int since;
    const char* sql;
    // How many GameCrypto rows to seed once sql has run; 0 leaves the table as it is.
    int seedRows;
};

// Version 320, for example, gets the pieces 300, 310 and 320 and stops at 350. The 350 piece drops
// GameCrypto and makes it anew, so a file from then on holds five seeded rows, not three plus
// five. In the 310 trigger a log row of GameType 8 uses PlayerDeckId as the Id of a campaign.
constexpr Piece kPieces[] = {
    {300,
     "CREATE TABLE IF NOT EXISTS [GameCrypto] ([Id] INTEGER PRIMARY KEY AUTOINCREMENT, [CryptoParam] CHAR "
     "DEFAULT 0, "
     "[CryptoCurrent] CHAR DEFAULT 0, [CryptoNext] CHAR);",
     3},
    {310,
     "CREATE UNIQUE INDEX IF NOT EXISTS [CardNameIndex] ON [ReservCards] ([CardName]);"
     "ALTER TABLE Campaigns ADD FractionTag INTEGER DEFAULT 0;"
     "UPDATE [LogGamesPlayed] SET [FractionTag] = 0 WHERE [FractionTag] IS NULL;"
     "CREATE TRIGGER [TriggerUpdateLogGamesPlayedFractionTag] AFTER INSERT ON [LogGamesPlayed] BEGIN "
     "UPDATE [LogGamesPlayed] SET [FractionTag] = CASE WHEN [GameType] = 8 "
     "THEN (SELECT [FractionTag] FROM [Campaigns] WHERE Id = NEW.PlayerDeckId) "
     "ELSE (SELECT [DefaultFractionTag] FROM [PlayerDefaultFration] WHERE PlayerDeckId = NEW.PlayerDeckId) "
     "END "
     "WHERE Id = NEW.Id; END;"
     "CREATE UNIQUE INDEX IF NOT EXISTS [CampaignNameIndex] ON [Campaigns] ([CampaignName]);",
     0},
    {320,
     "CREATE TABLE IF NOT EXISTS [GameBackup] ([Id] INT, [Aviable] BOOL, [BackupTime] DATETIME);"
     "insert into [GameBackup] (Id, Aviable) values('1', '0');",
     0},
    {350,
     "CREATE TABLE IF NOT EXISTS [DraftCards] ([CardName] VARCHAR(50), [CardCount] INT);"
     "CREATE TABLE [DraftSetting] ([Id] INT, [Wins] INTEGER, [Lives] INTEGER);"
     "insert into [DraftSetting] (Id, Wins, Lives) values(1, 4, 2);"
     "insert into [DraftCards] (CardName, CardCount) values('draft_a', 2), ('draft_b', 1);"
     "DROP TABLE IF EXISTS GameCrypto; CREATE TABLE[GameCrypto]([Id] INTEGER PRIMARY KEY AUTOINCREMENT, "
     "[CryptoParam] CHAR DEFAULT 0, [CryptoCurrent] CHAR DEFAULT 0, [CryptoNext] CHAR);"
     "CREATE TRIGGER[TriggerUpdatePlayerProfileDraft] AFTER INSERT ON [LogGamesPlayed] BEGIN "
     "UPDATE[PlayerProfile] SET [Draft] = [Draft] + (select IsWin from[LogGamesPlayed] where Id = NEW.Id "
     "and GameType = 11 union select 0 ORDER BY IsWin DESC LIMIT 1), [BestDraft] = (select BestDraft "
     "from[PlayerProfile] WHERE Id = 1 union select Wins as BestDraft from[DraftSetting] where Id = 1 "
     "ORDER BY BestDraft DESC LIMIT 1) WHERE Id = 1; END;",
     5},
    {360,
     "CREATE TABLE IF NOT EXISTS [GameLost] ([Id] INTEGER, [GameTag] INTEGER, [GameValue] INTEGER);"
     "insert into [GameLost] (Id, GameTag, GameValue) values('1', '5', '0');"
     "CREATE TRIGGER [TriggerUpdateGameLost] AFTER INSERT ON [LogGamesPlayed] BEGIN "
     "UPDATE [GameLost] SET [GameTag] = '-1' where Id = 1; END;",
     0},
};

// Must agree with OldPlayerData: the deck's 11 + 10 + 10 cards are its kDeckCards of 31, and the
// doubled quotes in the deck name are single ones once stored. These rows go in before the pieces,
// so the log row fires none of the pieces' triggers, and the campaign has no FractionTag to name
// yet.
constexpr const char* kPlayerData =
    "INSERT INTO [GameSetting] ([Id], [PlayerName]) VALUES (1, 'Old player');"
    "INSERT INTO [PlayerSetting] ([Id], [Credits], [Raiting]) VALUES (1, 1234, 56);"
    "INSERT INTO [PlayerProfile] ([Id]) VALUES (1);"
    "INSERT INTO [PlayerDecks] ([Id], [DeckName]) VALUES (7, 'Old ''deck''');"
    "INSERT INTO [PlayerDefaultFration] VALUES (7, 2, 'Cardback_KHT');"
    "INSERT INTO [PlayerCards] VALUES (7, 'old_card_a', 11), (7, 'old_card_b', 10), (7, 'old_card_c', 10);"
    "INSERT INTO [ReservCards] VALUES ('old_card_a', 11), ('old_card_b', 10), ('old_card_c', 12);"
    "INSERT INTO [ShopBoosters] ([Id], [BoosterName], [BoosterCount]) VALUES (1, 'booster_old', 2);"
    "INSERT INTO [Campaigns] ([Id], [CampaignName], [CardBackName], [Fraction]) "
    "VALUES (1, 'campaign_uef', 'Cardback_UEF', 'UEF');"
    "INSERT INTO [LogGamesPlayed] ([GameTime], [IsWin], [GameType], [PlayerDeckId]) VALUES (90, 1, 0, 7);";

std::string readSchema() { return readFile(VARN_SOURCE_DIR "/resources/db/schema.sql"); }

}  // namespace

bool buildOldVersionFile(const std::string& path, int version) {
    VarnDBConnection db;
    const std::string schema = readSchema();
    // An empty schema text ends the build before any file is created.
    if (schema.empty() || !db.create(path) || !db.exec(schema) || !db.exec(kPlayerData)) return false;
    for (const auto& piece : kPieces) {
        if (piece.since > version) break;
        if (!db.exec(piece.sql)) {
            // The caller gets only false, so the version of the failing piece and the data base's
            // message are recorded here.
            ADD_FAILURE() << piece.since << ": " << db.errorMessage();
            return false;
        }
        // Seeding follows the piece's SQL because that SQL creates the table the seeds go into.
        if (piece.seedRows > 0 && !varn_seal::insertSeeds(db, piece.seedRows)) return false;
    }
    // Stored as given, even for a version no piece belongs to: 279 gets no piece and 999 gets all
    // of them.
    if (!db.run("INSERT INTO [GameVersion] ([Id], [VersionInfo]) VALUES (1, ?)",
                {static_cast<long long>(version)})) {
        return false;
    }
    // GameCrypto comes with the 300 piece, so an older file is complete without seals.
    return version < 300 || varn_seal::sealAll(db, true);
}

}  // namespace varn::test
