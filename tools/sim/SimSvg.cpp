// The eye's form of the table: a heat map of the win-rate matrix, red where the row deck loses,
// white at even, blue where it wins, each cell with its rate and interval, the decks ranked beside
// it and the first player's edge under the title.
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/sim/SimReport.h"

namespace varn::sim {
namespace {

// Sizes are in SVG user units, which equal pixels here since the viewBox matches the width and
// height.
constexpr int kCell = 84;
constexpr int kLabelWidth = 230;
// Room above the grid for the title, the summary line and the slanted column labels.
constexpr int kTop = 190;
constexpr int kMargin = 20;
constexpr int kRankingWidth = 330;
constexpr int kLegendHeight = 70;

// Channels run from 0 to 255; css() needs that to give two hex digits each.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kLoss{202, 0, 32};
constexpr Rgb kEven{247, 247, 247};
constexpr Rgb kWin{5, 113, 176};
// Grey marks a cell without a rate, so it can't be taken for the near-white of an even one.
constexpr Rgb kNone{200, 200, 200};

// t runs from 0 to 1. Adding 0.5 before the cast rounds to the nearest whole, as no channel is
// negative: halfway from kLoss to kEven gives 225, 124, 140.
Rgb blend(Rgb a, Rgb b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// Each half of the range is stretched to 0..1 for its own blend, so both meet at kEven. A share of
// 0.25 is halfway from kLoss to kEven, and 0.75 halfway from kEven to kWin.
Rgb colourOf(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share < 0.5 ? blend(kLoss, kEven, share * 2) : blend(kEven, kWin, (share - 0.5) * 2);
}

std::string css(Rgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Dark text on light cells, white on dark ones.
std::string textColour(Rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000 > 140 ? "#222" : "#fff"; }

// Deck names come from a data base and may hold markup characters. Bytes of 0x80 and above pass
// unchanged, so UTF-8 names survive; the unsigned cast keeps them from looking like control
// characters where char is signed.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Control characters have no place in XML 1.0.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

// Whole percents keep the line short enough for a cell: 0.412 to 0.689 becomes "41-69%".
std::string interval(const WinRate& rate) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f-%.0f%%", rate.low * 100, rate.high * 100);
    return text;
}

// The body is escaped here, so callers pass it raw; the attributes are written as they are and
// must already be valid markup. y is the text's baseline, not its top.
void text(std::ostream& out, int x, int y, const std::string& body, const char* attributes = "") {
    out << "<text x=\"" << x << "\" y=\"" << y << "\" " << attributes << ">" << escaped(body) << "</text>\n";
}

}  // namespace

void writeSvg(const SimTable& table, const SimRunInfo& info, std::ostream& out) {
    const int n = table.count();
    // The layout follows from the deck count: with 4 decks the grid ends at 586, the picture is
    // 936 wide and 616 high.
    const int gridRight = kMargin + kLabelWidth + n * kCell;
    const int width = gridRight + kMargin + kRankingWidth;
    const int height = kTop + n * kCell + kLegendHeight + kMargin;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    text(out, kMargin, 32, "Win rate of the row deck against the column deck",
         "font-size=\"22\" font-weight=\"bold\"");
    const WinRate& first = table.firstPlayer();
    // Used again for each line of the ranking below.
    char line[256];
    std::snprintf(
        line, sizeof line,
        "%d battles (%d a pair, seed %llu%s); first player wins %.1f%% [%.1f-%.1f], edge %+.1f points; "
        "mean rounds %.1f; 95%% Wilson intervals",
        table.played(), info.games, info.seed, info.cutShort ? ", cut short" : "", first.rate * 100,
        first.low * 100, first.high * 100, (first.rate - 0.5) * 100, table.meanRounds());
    text(out, kMargin, 58, line, "font-size=\"14\" fill=\"#444\"");

    const auto& decks = table.decks();
    for (int column = 0; column < n; ++column) {
        // The label has no x or y of its own: translate moves the origin above the column's middle
        // and rotate turns the text about that point. It bypasses text(), so it must call
        // escaped() itself.
        const int x = kMargin + kLabelWidth + column * kCell + kCell / 2;
        out << "<text transform=\"translate(" << x << "," << kTop - 10 << ") rotate(-40)\" font-size=\"14\">"
            << escaped(deckLabel(decks[static_cast<size_t>(column)])) << "</text>\n";
    }
    for (int row = 0; row < n; ++row) {
        const int y = kTop + row * kCell;
        // The end anchor makes x the label's right edge, 10 short of the grid; the extra 5 lowers
        // the baseline so the text looks centred.
        text(out, kMargin + kLabelWidth - 10, y + kCell / 2 + 5, deckLabel(decks[static_cast<size_t>(row)]),
             "font-size=\"14\" text-anchor=\"end\"");
        for (int column = 0; column < n; ++column) {
            const int x = kMargin + kLabelWidth + column * kCell;
            const SimCell& cell = table.cell(row, column);
            // With no games the rate is 0, which would otherwise be painted as a sure loss.
            const bool empty = row == column || cell.rate.games == 0;
            const Rgb fill = empty ? kNone : colourOf(cell.rate.rate);
            // The title child is what browsers show as a tooltip; empty cells get one too.
            out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << kCell << "\" height=\"" << kCell
                << "\" fill=\"" << css(fill) << "\" stroke=\"#ffffff\" stroke-width=\"2\"><title>"
                << escaped(deckLabel(decks[static_cast<size_t>(row)]) + " against " +
                           deckLabel(decks[static_cast<size_t>(column)]))
                << "</title></rect>\n";
            if (empty) continue;
            const std::string colour = "fill=\"" + textColour(fill) + "\" text-anchor=\"middle\"";
            // Drawn after the rectangle, because later SVG elements cover earlier ones.
            text(out, x + kCell / 2, y + kCell / 2, percent(cell.rate.rate),
                 (colour + " font-size=\"18\" font-weight=\"bold\"").c_str());
            text(out, x + kCell / 2, y + kCell / 2 + 20, interval(cell.rate),
                 (colour + " font-size=\"12\"").c_str());
        }
    }

    const int rankX = gridRight + kMargin;
    text(out, rankX, kTop - 10, "Ranked (against all others)", "font-size=\"16\" font-weight=\"bold\"");
    int place = 0;
    for (const SimRank& rank : table.ranking()) {
        // place is raised here first, so the line's position below uses place - 1: the first entry
        // sits at 210, the second at 236.
        std::snprintf(line, sizeof line, "%d. %s  %.1f%% [%.1f-%.1f]", ++place,
                      deckLabel(decks[static_cast<size_t>(rank.deck)]).c_str(), rank.rate.rate * 100,
                      rank.rate.low * 100, rank.rate.high * 100);
        text(out, rankX, kTop + 20 + (place - 1) * 26, line, "font-size=\"14\"");
    }

    // The legend: the colour scale from a sure loss to a sure win.
    const int legendY = kTop + n * kCell + 25;
    const int legendX = kMargin + kLabelWidth;
    // One or two decks make a grid of at most 168, too narrow for the three captions, so the scale
    // is at least 240 wide.
    const int legendWidth = std::max(n * kCell, 240);
    // The same three colours at 0, 0.5 and 1 as colourOf() blends between, so the scale matches
    // the cells; changing one means changing the other.
    out << "<defs><linearGradient id=\"scale\"><stop offset=\"0\" stop-color=\"" << css(kLoss)
        << "\"/><stop offset=\"0.5\" stop-color=\"" << css(kEven) << "\"/><stop offset=\"1\" stop-color=\""
        << css(kWin) << "\"/></linearGradient></defs>\n"
        << "<rect x=\"" << legendX << "\" y=\"" << legendY << "\" width=\"" << legendWidth
        << "\" height=\"14\" fill=\"url(#scale)\" stroke=\"#888\"/>\n";
    text(out, legendX, legendY + 32, "0% (row deck loses)", "font-size=\"12\"");
    text(out, legendX + legendWidth / 2, legendY + 32, "50%", "font-size=\"12\" text-anchor=\"middle\"");
    text(out, legendX + legendWidth, legendY + 32, "100% (row deck wins)",
         "font-size=\"12\" text-anchor=\"end\"");
    out << "</svg>\n";
}

}  // namespace varn::sim
