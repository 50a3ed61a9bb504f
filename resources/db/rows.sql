-- The first rows of a new player's data base: the single-row tables, the collection filter, what the
-- player owns at the start, and the campaigns. The starting decks and their cards are in decks.sql.

INSERT INTO [GameVersion] ([Id], [VersionInfo]) VALUES (1, 370);

INSERT INTO [GameSetting] ([Id], [MusicOn], [SoundOn], [UpdateTime], [PlayerName], [PlayerAvatarId])
VALUES (1, 1, 1, 3, 'Player', 0);

INSERT INTO [PlayerSetting] ([Id], [Credits], [Raiting]) VALUES (1, 500, 0);

INSERT INTO [PlayerProfile] ([Id]) VALUES (1);

-- Rows 1-6 hold the faction switches, rows 1-9 the command-point switches; all on.
INSERT INTO [CollectionFilter] ([Id], [Fraction], [TeamScore])
VALUES (1, 1, 1), (2, 1, 1), (3, 1, 1), (4, 1, 1), (5, 1, 1), (6, 1, 1), (7, 1, 1), (8, 1, 1), (9, 1, 1);

INSERT INTO [PlayerAvatars] ([AvatarName], [Available]) VALUES ('a_default', 1);

INSERT INTO [ReservBack] ([BackName], [Available])
VALUES ('Cardback_UEF', 1), ('Cardback_BAE', 1), ('Cardback_KHT', 1), ('Cardback_NEU', 1), ('Cardback_ISD', 1),
       ('Cardback_DNA', 1);

-- One row per kind of booster pack the game knows; a new player has one small pack to open.
INSERT INTO [ShopBoosters] ([Id], [BoosterName], [BoosterCount])
VALUES (1, 'item_booster5', 1), (2, 'item_booster12', 0), (3, 'item_boosteruef', 0), (4, 'item_booster25', 0);

-- The campaign the player owns from the start; its missions come with it (TriggerInsertCampaignMissions).
INSERT INTO [Campaigns] ([Id], [CampaignName], [CardBackName], [Fraction], [FractionTag])
VALUES (1, 'campaign_uef', 'Cardback_UEF', 'UEF', 0);
