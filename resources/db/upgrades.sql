-- What the upgrade steps add to a data base of version 280, in the form they leave it, so that a new
-- player's file and an upgraded one hold the same objects. GameCrypto's rows (the chain's starting
-- value and the first seals) are written by the package build from the configuration.

CREATE TABLE[GameCrypto]([Id] INTEGER PRIMARY KEY AUTOINCREMENT, [CryptoParam] CHAR DEFAULT 0, [CryptoCurrent] CHAR DEFAULT 0, [CryptoNext] CHAR);

CREATE UNIQUE INDEX IF NOT EXISTS [CardNameIndex] ON [ReservCards] ([CardName]);

ALTER TABLE Campaigns ADD FractionTag INTEGER DEFAULT 0;

CREATE TRIGGER [TriggerUpdateLogGamesPlayedFractionTag] AFTER INSERT ON [LogGamesPlayed]
BEGIN
UPDATE [LogGamesPlayed] SET [FractionTag] = CASE WHEN [GameType] = 8
THEN (SELECT [FractionTag] FROM [Campaigns] WHERE Id = NEW.PlayerDeckId)
ELSE (SELECT [DefaultFractionTag] FROM [PlayerDefaultFration] WHERE PlayerDeckId = NEW.PlayerDeckId)
END
WHERE Id = NEW.Id;
END ;

CREATE UNIQUE INDEX IF NOT EXISTS [CampaignNameIndex] ON [Campaigns] ([CampaignName]);

CREATE TABLE IF NOT EXISTS [GameBackup] ([Id] INT, [Aviable] BOOL, [BackupTime] DATETIME);
insert into [GameBackup] (Id, Aviable) values('1', '0');

	CREATE TABLE IF NOT EXISTS [DraftCards] ([CardName] VARCHAR(50), [CardCount] INT);

CREATE TABLE [DraftSetting] ([Id] INT, [Wins] INTEGER, [Lives] INTEGER);
insert into [DraftSetting] (Id, Wins, Lives) values(1, 0, 0);

CREATE TRIGGER[TriggerUpdatePlayerProfileDraft] AFTER INSERT
ON [LogGamesPlayed]
BEGIN
UPDATE[PlayerProfile]
SET [Draft] = [Draft] + (
	select IsWin
	from[LogGamesPlayed]
	where Id = NEW.Id
	and GameType = 11
	union select 0
	ORDER BY IsWin DESC LIMIT 1
	),
[BestDraft] = (
	select BestDraft from[PlayerProfile] WHERE Id = 1
	union select Wins as BestDraft from[DraftSetting] where Id = 1
	ORDER BY BestDraft DESC LIMIT 1
	)
WHERE Id = 1;
END
;

CREATE TABLE IF NOT EXISTS [GameLost] ([Id] INTEGER, [GameTag] INTEGER, [GameValue] INTEGER);
insert into [GameLost] (Id, GameTag, GameValue) values('1', '-1', '0');

CREATE TRIGGER [TriggerUpdateGameLost]
AFTER INSERT
ON [LogGamesPlayed]
BEGIN
UPDATE [GameLost] SET [GameTag] = '-1'
where Id = 1;
END
;
