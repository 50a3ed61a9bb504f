// The six sample decks as the packaged data base holds them, read from the SQL that builds it
// (resources/db/decks.sql): each deck's card names, every name its count times, in the file's order.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace varn::test {

// Deck id to names; empty when the file cannot be read.
std::map<int, std::vector<std::string>> sampleDecks();

}  // namespace varn::test
