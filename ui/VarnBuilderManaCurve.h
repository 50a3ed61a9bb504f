// The small bar chart under the deck being built in the deck builder and the draft: the copies of the
// deck's cards by command-point cost, in nine columns for the costs 1 to 8 and 9 or more (a cost
// below 1 counts with the cheapest). Each copy fills 5 % of its bar, so 20 copies fill it. The screen
// owns the curve and calls it after every change of its deck; the deck list and the chart are found
// in the running scene under the screen's node tags, as the screen's layout provides them.
#pragma once

#include <array>

class VarnBuilderManaCurve {
public:
    static constexpr int kColumns = 9;
    // The deck builder's deck list and chart.
    static constexpr int kBuilderDeckTag = 10005;
    static constexpr int kBuilderCurveTag = 10010;

    VarnBuilderManaCurve();
    virtual ~VarnBuilderManaCurve();

    void _cleareManaCurve();
    // Recounts the tiles of the deck list under deckTag and sets the bars of the chart under curveTag.
    void updateAllColumnManaCurve(int deckTag, int curveTag);
    void updateAllColumnManaCurve();

    // The column (1 to 9) in which a card of that cost counts.
    static int columnOf(int commandPoints);

private:
    std::array<int, kColumns> m_columns{};  // column 1 first
};
