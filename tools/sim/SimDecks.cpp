/*
 * Loads the decks a batch will play from a data base file, working on a temporary copy through the
 * game's own reader. Loading runs in steps: find the file, read every deck, choose the wanted
 * ones, then check each choice against the catalogue. Each step returns a fault as text, or
 * nothing on success, and the first fault ends the load. The deck list is cleared at the start and
 * filled only after the last check, so a failed load leaves it empty.
 */
#include "tools/sim/SimDecks.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/VarnAllCardData.h"
#include "engine/platform/FileUtils.h"
#include "store/VarnWorkingDB.h"

namespace varn::sim {
namespace {

namespace fs = std::filesystem;

// A private writable directory for the copy of the data base, gone with the object.
class CopyDirectory {
public:
    // Points the shared FileUtils at the new directory for as long as the object lives. That
    // setting is global to the process, so nothing else should depend on the writable path
    // meanwhile.
    CopyDirectory() {
        static int made = 0;
        std::error_code error;
        // The process id keeps two running programs apart, and the counter keeps apart two copies
        // made by one, as in varn-sim-412-1 and varn-sim-412-2.
        dir_ = fs::temp_directory_path(error) /
               ("varn-sim-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::create_directories(dir_, error);
        ok_ = !error;
        auto* files = engine::FileUtils::getInstance();
        keptWritable_ = files->getWritablePath();
        if (ok_) files->setWritablePath(dir_.string());
    }
    ~CopyDirectory() {
        // The old path is put back before the directory goes. Removal uses an error code, so a
        // file system error does not throw out of the destructor.
        engine::FileUtils::getInstance()->setWritablePath(keptWritable_);
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    CopyDirectory(const CopyDirectory&) = delete;
    CopyDirectory& operator=(const CopyDirectory&) = delete;
    bool ok() const { return ok_; }
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
    std::string keptWritable_;
    bool ok_ = false;
};

std::string describe(const SimDeck& deck) {
    return "deck " + std::to_string(deck.id) + " \"" + deck.name + "\"";
}

}  // namespace

std::optional<std::string> SimDecks::load(const std::string& dbFile, const std::vector<std::string>& wanted,
                                          const VarnAllCardData& catalogue) {
    decks_.clear();
    std::string path = dbFile;
    if (path.empty()) {
        path = engine::FileUtils::getInstance()->fullPathForFilename(VarnWorkingDB::kPackagedFileName);
        if (path.empty()) return std::string("the package holds no ") + VarnWorkingDB::kPackagedFileName;
    }
    std::vector<SimDeck> all;
    if (auto fault = _readAll(path, all)) return fault;
    std::vector<SimDeck> chosen;
    if (auto fault = _choose(all, wanted, chosen)) return fault;
    for (const SimDeck& deck : chosen)
        if (auto fault = _check(deck, catalogue)) return fault;
    // SimBatch divides by the number of decks less one, so a single deck must not get through.
    if (chosen.size() < 2)
        return "a batch needs two decks at least; " + path + " gives " + std::to_string(chosen.size());
    decks_ = std::move(chosen);
    return std::nullopt;
}

std::optional<std::string> SimDecks::_readAll(const std::string& path, std::vector<SimDeck>& all) const {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return path + " is not a file";
    CopyDirectory copy;
    if (!copy.ok()) return "cannot make a directory for a copy of " + path;
    // The target path is asked for only after the writable path has been switched, and the source
    // file is only read.
    fs::copy_file(path, VarnWorkingDB::dataBasePath(), error);
    if (error) return "cannot copy " + path + ": " + error.message();
    std::string why;
    if (VarnWorkingDB::_checkDataBaseFile(why) != VarnWorkingDB::FileState::kUsable)
        return path + " is not a data base the game can read: " + why;

    // Declared after the copy directory and so destroyed before it: the reader is gone by the time
    // its file is removed.
    VarnWorkingDB db;
    std::vector<std::string> names;
    std::vector<int> counts, ids;
    if (db.loadDeckNamesForBuilder(names, counts, ids) == 0)
        return path + " holds no decks (it is not the game's data base, or an empty one)";
    // names and ids run in parallel, one entry per deck.
    for (size_t i = 0; i < ids.size(); ++i) {
        SimDeck deck;
        deck.id = ids[i];
        deck.name = names[i];
        std::vector<std::string> cardNames;
        std::vector<int> cardCounts;
        db.loadDeckCardForBuilder(deck.id, cardNames, cardCounts);
        // Expands counts into single cards: 3 of A and 2 of B become A, A, A, B, B. A negative
        // count is held to 0, since as size_t it would turn into a huge number of copies.
        for (size_t c = 0; c < cardNames.size(); ++c)
            deck.cards.insert(deck.cards.end(), static_cast<size_t>(std::max(cardCounts[c], 0)),
                              cardNames[c]);
        // A deck counts at least one faction, even when the data base gives 0.
        deck.factionCount = std::max(db.loadFractionCountInDeck(deck.id), 1);
        all.push_back(std::move(deck));
    }
    return std::nullopt;
}

// Keeps the order of the wanted list, or takes every deck in data base order when nothing is asked
// for.
std::optional<std::string> SimDecks::_choose(const std::vector<SimDeck>& all,
                                             const std::vector<std::string>& wanted,
                                             std::vector<SimDeck>& chosen) {
    if (wanted.empty()) {
        chosen = all;
        return std::nullopt;
    }
    for (const std::string& name : wanted) {
        auto found = std::find_if(all.begin(), all.end(), [&](const SimDeck& deck) {
            // Text matches either the name or the id in decimal; when several decks fit, the first
            // one read wins.
            return deck.name == name || std::to_string(deck.id) == name;
        });
        if (found == all.end()) return "unknown deck \"" + name + "\"";
        // Compares ids, not the text given, so asking for deck 7 once by name and once as "7" is
        // caught too.
        if (std::any_of(chosen.begin(), chosen.end(),
                        [&](const SimDeck& deck) { return deck.id == found->id; }))
            return describe(*found) + " is named twice";
        chosen.push_back(*found);
    }
    return std::nullopt;
}

std::optional<std::string> SimDecks::_check(const SimDeck& deck, const VarnAllCardData& catalogue) {
    // Only a minimum: a deck with more than kDeckCards cards passes.
    if (static_cast<int>(deck.cards.size()) < kDeckCards)
        return describe(deck) + " has " + std::to_string(deck.cards.size()) + " cards; a battle needs " +
               std::to_string(kDeckCards);
    for (const std::string& card : deck.cards)
        if (!catalogue.getCardData(card)) return describe(deck) + " holds the unknown card \"" + card + "\"";
    return std::nullopt;
}

}  // namespace varn::sim
