-- The starting decks of a new player, one prebuilt base deck per faction (read-only in the deck
-- builder: Base 1), and the collection they are built from. Each deck is legal with the sample card
-- set: 30 cards of one faction, two copies of every bronze and silver card, within each card's
-- copies per deck. The demo battle picks its two decks among decks of more than 20 cards.

-- UEF
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (1, 'UEF Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (1, 0, 'Cardback_UEF');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (1, 0, 1), (1, 1, 0), (1, 2, 0), (1, 3, 0), (1, 4, 0), (1, 5, 0);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (1, 'uef_rifleman', 2),
       (1, 'uef_grenadier', 2),
       (1, 'uef_field_medic', 2),
       (1, 'uef_sentry_gun', 2),
       (1, 'uef_scout_buggy', 2),
       (1, 'uef_shield_trooper', 2),
       (1, 'uef_sniper', 2),
       (1, 'uef_apc', 2),
       (1, 'uef_barrage', 2),
       (1, 'uef_gunship', 2),
       (1, 'uef_battle_tank', 2),
       (1, 'uef_commando', 2),
       (1, 'uef_drill_sergeant', 2),
       (1, 'uef_supply_drop', 2),
       (1, 'uef_orbital_scan', 2);

-- BAE
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (2, 'BAE Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (2, 1, 'Cardback_BAE');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (2, 0, 0), (2, 1, 1), (2, 2, 0), (2, 3, 0), (2, 4, 0), (2, 5, 0);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (2, 'bae_drone', 2),
       (2, 'bae_welder_bot', 2),
       (2, 'bae_assault_bot', 2),
       (2, 'bae_mine_layer', 2),
       (2, 'bae_turret', 2),
       (2, 'bae_spider_mech', 2),
       (2, 'bae_plasma_trooper', 2),
       (2, 'bae_bulwark', 2),
       (2, 'bae_overclock', 2),
       (2, 'bae_hunter_killer', 2),
       (2, 'bae_crusher', 2),
       (2, 'bae_repair_hub', 2),
       (2, 'bae_emp_blast', 2),
       (2, 'bae_chain_lightning', 2),
       (2, 'bae_nanite_swarm', 2);

-- KHT
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (3, 'KHT Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (3, 2, 'Cardback_KHT');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (3, 0, 0), (3, 1, 0), (3, 2, 1), (3, 3, 0), (3, 4, 0), (3, 5, 0);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (3, 'kht_broodling', 2),
       (3, 'kht_spitter', 2),
       (3, 'kht_burrower', 2),
       (3, 'kht_carapace', 2),
       (3, 'kht_wing_stalker', 2),
       (3, 'kht_acid_maw', 2),
       (3, 'kht_leaper', 2),
       (3, 'kht_spawning_pool', 2),
       (3, 'kht_frenzy', 2),
       (3, 'kht_venom_lord', 2),
       (3, 'kht_ravager', 2),
       (3, 'kht_hive_queen', 2),
       (3, 'kht_shrieker', 2),
       (3, 'kht_devour', 2),
       (3, 'kht_adaptive_shell', 2);

-- NEU
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (4, 'NEU Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (4, 3, 'Cardback_NEU');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (4, 0, 0), (4, 1, 0), (4, 2, 0), (4, 3, 1), (4, 4, 0), (4, 5, 0);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (4, 'neu_mercenary', 2),
       (4, 'neu_bounty_hunter', 2),
       (4, 'neu_smuggler', 2),
       (4, 'neu_gunslinger', 2),
       (4, 'neu_hover_bike', 2),
       (4, 'neu_armored_truck', 2),
       (4, 'neu_duelist', 2),
       (4, 'neu_scavenger', 2),
       (4, 'neu_ambush', 2),
       (4, 'neu_hired_gun', 2),
       (4, 'neu_warlord', 2),
       (4, 'neu_kidnapper', 2),
       (4, 'neu_bribe', 2),
       (4, 'neu_stim_pack', 2),
       (4, 'neu_mech_hauler', 2);

-- ISD
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (5, 'ISD Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (5, 4, 'Cardback_ISD');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (5, 0, 0), (5, 1, 0), (5, 2, 0), (5, 3, 0), (5, 4, 1), (5, 5, 0);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (5, 'isd_initiate', 2),
       (5, 'isd_shade', 2),
       (5, 'isd_seer', 2),
       (5, 'isd_mind_lash', 2),
       (5, 'isd_warden', 2),
       (5, 'isd_phase_wraith', 2),
       (5, 'isd_psi_channeler', 2),
       (5, 'isd_null_sentinel', 2),
       (5, 'isd_psionic_bolt', 2),
       (5, 'isd_shapeshifter', 2),
       (5, 'isd_ethereal_guard', 2),
       (5, 'isd_mirage', 2),
       (5, 'isd_polymorph', 2),
       (5, 'isd_void_walker', 2),
       (5, 'isd_oracle', 2);

-- DNA
INSERT INTO [PlayerDecks] ([Id], [DeckName], [Base]) VALUES (6, 'DNA Base Deck', 1);
INSERT INTO [PlayerDefaultFration] ([PlayerDeckId], [DefaultFractionTag], [CardBackName]) VALUES (6, 5, 'Cardback_DNA');
INSERT INTO [PlayerFilter] ([PlayerDeckId], [FractionTag], [FractionFilter]) VALUES (6, 0, 0), (6, 1, 0), (6, 2, 0), (6, 3, 0), (6, 4, 0), (6, 5, 1);
INSERT INTO [PlayerCards] ([PlayerDeckId], [CardName], [CardCount])
VALUES (6, 'dna_larva', 2),
       (6, 'dna_bloater', 2),
       (6, 'dna_grafter', 2),
       (6, 'dna_stalker', 2),
       (6, 'dna_mutant_hound', 2),
       (6, 'dna_egg_sac', 2),
       (6, 'dna_flesh_golem', 2),
       (6, 'dna_gene_flyer', 2),
       (6, 'dna_reanimate', 2),
       (6, 'dna_regenerator', 2),
       (6, 'dna_purify', 2),
       (6, 'dna_chimera', 2),
       (6, 'dna_mutagen', 2),
       (6, 'dna_hatchery', 2),
       (6, 'dna_acid_spitter', 2);

-- The collection: the copies of the base decks' cards, so that the player can build decks of his own.
INSERT INTO [ReservCards] ([CardName], [CardCount])
SELECT [CardName], [CardCount] FROM [PlayerCards] WHERE [PlayerDeckId] BETWEEN 1 AND 6 ORDER BY [PlayerDeckId], rowid;
