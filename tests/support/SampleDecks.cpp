/*
 * Reads the whole SQL text and sorts the matches of one row pattern into lists by deck id.
 */
#include "tests/support/SampleDecks.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace varn::test {

std::map<int, std::vector<std::string>> sampleDecks() {
    std::map<int, std::vector<std::string>> decks;
    std::ifstream file(VARN_SOURCE_DIR "/resources/db/decks.sql");
    std::stringstream text;
    text << file.rdbuf();
    const std::string sql = text.str();
    // The rows of [PlayerCards]: (deck, 'name', count).
    static const std::regex kRow(R"(\((\d+), '([a-z0-9_]+)', (\d+)\))");
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), kRow); it != std::sregex_iterator(); ++it) {
        const int deck = std::stoi((*it)[1]);
        const int count = std::stoi((*it)[3]);
        // A row (2, 'card_a', 3) puts card_a into deck 2 three times; a count of 0 does not even
        // create the deck's entry.
        for (int i = 0; i < count; ++i) decks[deck].push_back((*it)[2]);
    }
    return decks;
}

}  // namespace varn::test
