// What the game fixtures set up the way a start-up leaves it: the sheets and armatures the start
// scene registers, the sample card catalogue from plain data files (with a test's own cards), the
// packaged data base as the player's, and the shared game state to drop between tests. The helpers
// fail the running test through gtest; call them under ASSERT_NO_FATAL_FAILURE to stop a SetUp.
#pragma once

#include <span>

namespace varn::test {

class TempDir;

// A card file a test adds beside the sample set, for a case the sample set does not hold.
struct TestCard {
    const char* id;
    const char* json;
};

// The start scene's sprite-frame sheets and armatures; a file that does not load fails the test.
void loadStartAssets();

// Only the sheets and armatures named, for a fixture whose tests were set against fewer than the
// start registers (with all of them a campaign's start card comes to rest elsewhere).
void loadAssets(std::span<const char* const> sheets, std::span<const char* const> armatures);

// Writes the cards as "datacard/<id>.json" below the directory and puts it first on the search path.
void addTestCards(const TempDir& dir, std::span<const TestCard> cards);

// The sample catalogue from plain data files; test cards (already added) follow the sample list.
void loadCatalogue(std::span<const TestCard> testCards = {});

// Fails the test when a card file of the loaded catalogue is bad.
void expectNoBadCards();

// The packaged data base copied to the player's path, as a first start leaves it.
void installPackagedDataBase();

// Drops the catalogue, sounds, texts, data-file paths and media caches a game test has built.
void resetGameShared();

}  // namespace varn::test
