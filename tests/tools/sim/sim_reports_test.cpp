// The CSV and SVG of a batch: written whole, well-formed, and holding the numbers of the text.
#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "SimTest.h"
#include "tools/sim/SimMain.h"

namespace varn::test {
namespace {

// A CSV line's fields, quotes undone.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            out.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::vector<std::string> lines(const std::string& text, const std::string& end) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        const size_t next = text.find(end, at);
        if (next == std::string::npos) break;
        out.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return out;
}

// Every element closed in order, no stray '<' or '&' in text: what an XML reader needs.
std::string xmlFault(const std::string& xml) {
    std::vector<std::string> open;
    static const std::regex kEntity("&(amp|lt|gt|quot|apos);");
    for (size_t at = 0; at < xml.size();) {
        if (xml[at] == '&') {
            if (!std::regex_search(xml.begin() + static_cast<long>(at), xml.end(), kEntity,
                                   std::regex_constants::match_continuous))
                return "a bare & at " + std::to_string(at);
            ++at;
            continue;
        }
        if (xml[at] != '<') {
            ++at;
            continue;
        }
        const size_t end = xml.find('>', at);
        if (end == std::string::npos) return "an unclosed tag";
        const std::string tag = xml.substr(at + 1, end - at - 1);
        if (tag.find('<') != std::string::npos) return "a '<' inside a tag at " + std::to_string(at);
        at = end + 1;
        if (tag.front() == '?' || tag.back() == '/') continue;
        const std::string name =
            tag.substr(tag.front() == '/', tag.find_first_of(" \t\n") - (tag.front() == '/'));
        if (tag.front() != '/') {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes " +
                   (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> never closed";
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class SimReportsTest : public SimTest {
protected:
    // Three decks, one of them with a name that needs quoting in CSV and escaping in XML.
    SimRun runWithReports() {
        std::filesystem::create_directories(dir_ / "out");
        const std::string db =
            playerDataBase("UPDATE PlayerDecks SET DeckName = 'Rust \"&\" <Bolts>, Ltd' WHERE Id = 2");
        return sim(
            {"--games", "4", "--decks", "1,2,3", "--db", db, "--csv", csv_, "--svg", svg_, "--no-progress"});
    }
    const std::string csv_ = (dir_ / "out" / "matrix.csv").string();
    const std::string svg_ = (dir_ / "matrix.svg").string();
};

TEST_F(SimReportsTest, TheCsvHoldsEveryPairEveryDeckAndTheFirstPlayerInRowsOfOneShape) {
    const SimRun run = runWithReports();
    ASSERT_EQ(run.status, sim::kExitOk) << run.err;
    const std::vector<std::string> rows = lines(readFile(csv_), "\r\n");
    ASSERT_EQ(rows.size(), 1u + 6 + 3 + 1);
    const std::vector<std::string> header = fields(rows[0]);
    ASSERT_EQ(header.size(), 12u);
    EXPECT_EQ(header[0], "kind");
    EXPECT_EQ(header[7], "win_rate");
    std::map<std::pair<std::string, std::string>, int> wins;
    int rankedGames = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> row = fields(rows[r]);
        ASSERT_EQ(row.size(), header.size()) << rows[r];
        const double rate = std::stod(row[7]), low = std::stod(row[8]), high = std::stod(row[9]);
        EXPECT_LE(low, rate);
        EXPECT_LE(rate, high);
        if (row[0] == "pair") {
            EXPECT_EQ(row[5], "8") << "four battles on each seat";
            wins[{row[1], row[3]}] = std::stoi(row[6]);
            EXPECT_GT(std::stod(row[10]), 0) << "a battle lasts a round at least";
        } else if (row[0] == "deck") {
            rankedGames += std::stoi(row[5]);
            EXPECT_EQ(row[11], std::to_string(r - 6));
        } else {
            EXPECT_EQ(row[0], "first_player");
            EXPECT_EQ(row[5], "24");
        }
    }
    EXPECT_EQ(rankedGames, 48);
    ASSERT_EQ(wins.size(), 6u);
    for (const auto& [pair, won] : wins) EXPECT_EQ(won + wins.at({pair.second, pair.first}), 8);
    EXPECT_NE(readFile(csv_).find("\"Rust \"\"&\"\" <Bolts>, Ltd\""), std::string::npos);
}

TEST_F(SimReportsTest, TheSvgIsAWellFormedHeatMapOfEveryCell) {
    const SimRun run = runWithReports();
    ASSERT_EQ(run.status, sim::kExitOk) << run.err;
    const std::string svg = readFile(svg_);
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(xmlFault(svg), "");
    EXPECT_EQ(count(svg, "<title>"), 9u) << "a cell each, the diagonal too";
    EXPECT_NE(svg.find("Rust &quot;&amp;&quot; &lt;Bolts&gt;, Ltd"), std::string::npos);
    EXPECT_EQ(svg.find("<Bolts>"), std::string::npos);
    // The six cells off the diagonal each show their rate.
    EXPECT_EQ(count(svg, "font-weight=\"bold\">"), 6u + 2);
}

TEST_F(SimReportsTest, AReportThatCannotBeWrittenFailsTheRunAfterTheTable) {
    const SimRun run = sim({"--games", "1", "--decks", "1,2", "--csv",
                            (dir_ / "no" / "such" / "dir.csv").string(), "--no-progress"});
    EXPECT_EQ(run.status, sim::kExitFailed);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Decks ranked"), std::string::npos);
}

}  // namespace
}  // namespace varn::test
