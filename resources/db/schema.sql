-- The player's data base as every schema version from 280 on has it: tables, indexes, views and the
-- triggers of the package. The objects that the upgrade steps add are in upgrades.sql, the first rows
-- in rows.sql. Flags are stored as 0 and 1; a flag reads as true unless it is NULL, 0, '' or 'false'.

CREATE TABLE [GameVersion] (
    [Id] INTEGER PRIMARY KEY,
    [VersionInfo] INTEGER NOT NULL DEFAULT 0
);

-- A new deck's id is the greatest id plus one, so no AUTOINCREMENT.
CREATE TABLE [PlayerDecks] (
    [Id] INTEGER PRIMARY KEY,
    [DeckName] TEXT NOT NULL DEFAULT '',
    [UpdateTime] DATETIME NOT NULL DEFAULT (datetime('now', 'localtime')),
    [Base] INTEGER NOT NULL DEFAULT 0
);

-- A deck's rows in these three tables go with it when the deck is deleted on a connection that
-- enforces foreign keys.
CREATE TABLE [PlayerCards] (
    [PlayerDeckId] INTEGER NOT NULL REFERENCES [PlayerDecks] ([Id]) ON DELETE CASCADE,
    [CardName] TEXT NOT NULL,
    [CardCount] INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX [PlayerCardsDeckIndex] ON [PlayerCards] ([PlayerDeckId]);

CREATE TABLE [PlayerDefaultFration] (
    [PlayerDeckId] INTEGER NOT NULL REFERENCES [PlayerDecks] ([Id]) ON DELETE CASCADE,
    [DefaultFractionTag] INTEGER NOT NULL DEFAULT 0,
    [CardBackName] TEXT NOT NULL DEFAULT 'Cardback_UEF'
);
CREATE INDEX [PlayerDefaultFrationDeckIndex] ON [PlayerDefaultFration] ([PlayerDeckId]);

CREATE TABLE [PlayerFilter] (
    [PlayerDeckId] INTEGER NOT NULL REFERENCES [PlayerDecks] ([Id]) ON DELETE CASCADE,
    [FractionTag] INTEGER NOT NULL,
    [FractionFilter] INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX [PlayerFilterDeckIndex] ON [PlayerFilter] ([PlayerDeckId]);

CREATE TABLE [ReservCards] (
    [CardName] TEXT NOT NULL,
    [CardCount] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [ReservBack] (
    [BackName] TEXT NOT NULL,
    [Available] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [PlayerAvatars] (
    [AvatarName] TEXT NOT NULL,
    [Available] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [CollectionFilter] (
    [Id] INTEGER PRIMARY KEY,
    [Fraction] INTEGER NOT NULL DEFAULT 1,
    [TeamScore] INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE [GameSetting] (
    [Id] INTEGER PRIMARY KEY,
    [MusicOn] INTEGER NOT NULL DEFAULT 1,
    [SoundOn] INTEGER NOT NULL DEFAULT 1,
    [UpdateTime] INTEGER NOT NULL DEFAULT 3,
    [PlayerName] TEXT NOT NULL DEFAULT '',
    [PlayerAvatarId] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [PlayerSetting] (
    [Id] INTEGER PRIMARY KEY,
    [Credits] INTEGER NOT NULL DEFAULT 0,
    [Raiting] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [PlayerProfile] (
    [Id] INTEGER PRIMARY KEY,
    [MaxRaiting] INTEGER NOT NULL DEFAULT 0,
    [BestDraft] INTEGER NOT NULL DEFAULT 0,
    [BoostersOpened] INTEGER NOT NULL DEFAULT 0,
    [CardCollected] INTEGER NOT NULL DEFAULT 0,
    [Ranked] INTEGER NOT NULL DEFAULT 0,
    [Draft] INTEGER NOT NULL DEFAULT 0,
    [Challenge] INTEGER NOT NULL DEFAULT 0,
    [Compaign] INTEGER NOT NULL DEFAULT 0,
    [Duel] INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE [Campaigns] (
    [Id] INTEGER PRIMARY KEY,
    [CampaignName] TEXT NOT NULL,
    [CardBackName] TEXT NOT NULL DEFAULT 'Cardback_UEF',
    [Fraction] TEXT NOT NULL DEFAULT 'UEF'
);

CREATE TABLE [Missions] (
    [Id] INTEGER PRIMARY KEY,
    [CampaignId] INTEGER NOT NULL,
    [MissionTag] INTEGER NOT NULL
);
CREATE INDEX [MissionsCampaignIndex] ON [Missions] ([CampaignId], [MissionTag]);

CREATE TABLE [MissionInfo] (
    [MissionsId] INTEGER NOT NULL,
    [Difficult] INTEGER NOT NULL,
    [Check] INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX [MissionInfoMissionIndex] ON [MissionInfo] ([MissionsId], [Difficult]);

CREATE TABLE [ShopBoosters] (
    [Id] INTEGER PRIMARY KEY,
    [BoosterName] TEXT NOT NULL,
    [BoosterCount] INTEGER NOT NULL DEFAULT 0
);

-- Ids are never reused, so a row the statistics service acknowledged cannot be confused with a later one.
CREATE TABLE [LogGamesPlayed] (
    [Id] INTEGER PRIMARY KEY AUTOINCREMENT,
    [GameTime] INTEGER NOT NULL DEFAULT 0,
    [IsWin] INTEGER NOT NULL DEFAULT 0,
    [Raiting] INTEGER NOT NULL DEFAULT 0,
    [GameType] INTEGER NOT NULL DEFAULT 0,
    [StartCards] INTEGER NOT NULL DEFAULT 0,
    [EndCards] INTEGER NOT NULL DEFAULT 0,
    [PlayRounds] INTEGER NOT NULL DEFAULT 0,
    [PlayerDeckId] INTEGER,
    [FractionTag] INTEGER
);

-- Views. Every column the store reads is named.

CREATE VIEW [GetPlayerCards] AS
SELECT [PlayerDeckId], [CardName], [CardCount]
FROM [PlayerCards]
ORDER BY [PlayerDeckId], rowid;

CREATE VIEW [GetPlayerDecks] AS
SELECT d.[Id] AS [Id], d.[DeckName] AS [DeckName],
       (SELECT IFNULL(SUM(c.[CardCount]), 0) FROM [PlayerCards] c WHERE c.[PlayerDeckId] = d.[Id]) AS [CardCount]
FROM [PlayerDecks] d
ORDER BY d.[Id];

CREATE VIEW [GetPlayerDecksWithBack] AS
SELECT d.[Id] AS [Id], d.[DeckName] AS [DeckName],
       (SELECT IFNULL(SUM(c.[CardCount]), 0) FROM [PlayerCards] c WHERE c.[PlayerDeckId] = d.[Id]) AS [CardCount],
       IFNULL((SELECT f.[CardBackName] FROM [PlayerDefaultFration] f WHERE f.[PlayerDeckId] = d.[Id] LIMIT 1),
              'Cardback_UEF') AS [CardBackName],
       d.[Base] AS [Base]
FROM [PlayerDecks] d
ORDER BY d.[Id];

-- A faction row is the default when the deck's default row names its faction; its card back is
-- that row's, else the deck's.
CREATE VIEW [GetPlayerFilter] AS
SELECT f.[PlayerDeckId] AS [PlayerDeckId], f.[FractionTag] AS [FractionTag], f.[FractionFilter] AS [FractionFilter],
       EXISTS (SELECT 1 FROM [PlayerDefaultFration] p
               WHERE p.[PlayerDeckId] = f.[PlayerDeckId] AND p.[DefaultFractionTag] = f.[FractionTag]) AS [DefaulFraction],
       IFNULL((SELECT p.[CardBackName] FROM [PlayerDefaultFration] p
               WHERE p.[PlayerDeckId] = f.[PlayerDeckId] AND p.[DefaultFractionTag] = f.[FractionTag] LIMIT 1),
              IFNULL((SELECT p.[CardBackName] FROM [PlayerDefaultFration] p
                      WHERE p.[PlayerDeckId] = f.[PlayerDeckId] LIMIT 1), 'Cardback_UEF')) AS [CardBackName]
FROM [PlayerFilter] f
ORDER BY f.[PlayerDeckId], f.[FractionTag];

CREATE VIEW [GetFractionCount] AS
SELECT [PlayerDeckId],
       SUM(CASE WHEN IFNULL([FractionFilter], 0) IN (0, '', 'false') THEN 0 ELSE 1 END) AS [FractionCount]
FROM [PlayerFilter]
GROUP BY [PlayerDeckId];

-- Beside each deck, the collection's copies that are not already in it (0 when all are).
CREATE VIEW [GetReservCards] AS
SELECT d.[Id] AS [PlayerDeckId], r.[CardName] AS [CardName],
       MAX(r.[CardCount] - IFNULL((SELECT SUM(c.[CardCount]) FROM [PlayerCards] c
                                   WHERE c.[PlayerDeckId] = d.[Id] AND c.[CardName] = r.[CardName]), 0), 0) AS [CardCount]
FROM [PlayerDecks] d CROSS JOIN [ReservCards] r
ORDER BY d.[Id], r.rowid;

-- Per campaign, one row per mission in mission order: won at any difficulty, and at each of the three.
CREATE VIEW [GetMissions] AS
SELECT m.[CampaignId] AS [Id], m.[MissionTag] AS [MissionTag],
       IFNULL(MAX(CASE WHEN IFNULL(i.[Check], 0) IN (0, '', 'false') THEN 0 ELSE 1 END), 0) AS [Check],
       IFNULL(MAX(CASE WHEN i.[Difficult] = 0 AND IFNULL(i.[Check], 0) NOT IN (0, '', 'false') THEN 1 ELSE 0 END), 0)
           AS [DifficultNormal],
       IFNULL(MAX(CASE WHEN i.[Difficult] = 1 AND IFNULL(i.[Check], 0) NOT IN (0, '', 'false') THEN 1 ELSE 0 END), 0)
           AS [DifficultHard],
       IFNULL(MAX(CASE WHEN i.[Difficult] = 2 AND IFNULL(i.[Check], 0) NOT IN (0, '', 'false') THEN 1 ELSE 0 END), 0)
           AS [DifficultVeryHard]
FROM [Missions] m LEFT JOIN [MissionInfo] i ON i.[MissionsId] = m.[Id]
GROUP BY m.[Id]
ORDER BY m.[CampaignId], m.[MissionTag];

CREATE VIEW [GetBoosters] AS
SELECT IFNULL(SUM([BoosterCount]), 0) AS [BoostersCount]
FROM [ShopBoosters];

CREATE VIEW [GetElemensShopBuy] AS
SELECT [BackName] AS [ElementName] FROM [ReservBack] WHERE IFNULL([Available], 0) NOT IN (0, '', 'false')
UNION ALL
SELECT [AvatarName] FROM [PlayerAvatars]
UNION ALL
SELECT [CampaignName] FROM [Campaigns];

-- Triggers of the package: the profile counters and the game log's rating that no statement of the
-- game writes, and the missions of a campaign the player gains.

CREATE TRIGGER [TriggerInsertLogGamesPlayedRaiting]
AFTER INSERT ON [LogGamesPlayed]
BEGIN
    UPDATE [LogGamesPlayed] SET [Raiting] = IFNULL((SELECT [Raiting] FROM [PlayerSetting] WHERE [Id] = 1), 0)
    WHERE [Id] = NEW.[Id];
END;

-- Wins by game type: 0 duel; 1 and 10 online challenge (10 is the developer's bot mode).
CREATE TRIGGER [TriggerInsertLogGamesPlayedWins]
AFTER INSERT ON [LogGamesPlayed]
WHEN IFNULL(NEW.[IsWin], 0) NOT IN (0, '', 'false')
BEGIN
    UPDATE [PlayerProfile]
    SET [Duel] = [Duel] + (NEW.[GameType] = 0),
        [Challenge] = [Challenge] + (NEW.[GameType] IN (1, 10))
    WHERE [Id] = 1;
END;

CREATE TRIGGER [TriggerUpdatePlayerSettingMaxRaiting]
AFTER UPDATE OF [Raiting] ON [PlayerSetting]
BEGIN
    UPDATE [PlayerProfile] SET [MaxRaiting] = NEW.[Raiting] WHERE [Id] = 1 AND [MaxRaiting] < NEW.[Raiting];
END;

-- Every campaign has five missions at three difficulties (0 normal, 1 hard, 2 very hard).
CREATE TRIGGER [TriggerInsertCampaignMissions]
AFTER INSERT ON [Campaigns]
BEGIN
    INSERT INTO [Missions] ([CampaignId], [MissionTag]) VALUES (NEW.[Id], 1);
    INSERT INTO [Missions] ([CampaignId], [MissionTag]) VALUES (NEW.[Id], 2);
    INSERT INTO [Missions] ([CampaignId], [MissionTag]) VALUES (NEW.[Id], 3);
    INSERT INTO [Missions] ([CampaignId], [MissionTag]) VALUES (NEW.[Id], 4);
    INSERT INTO [Missions] ([CampaignId], [MissionTag]) VALUES (NEW.[Id], 5);
    INSERT INTO [MissionInfo] ([MissionsId], [Difficult], [Check])
    SELECT m.[Id], d.[Difficult], 0
    FROM [Missions] m CROSS JOIN (SELECT 0 AS [Difficult] UNION ALL SELECT 1 UNION ALL SELECT 2) d
    WHERE m.[CampaignId] = NEW.[Id];
END;
