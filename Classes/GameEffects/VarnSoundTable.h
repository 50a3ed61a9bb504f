// The numbers by which scenes name sound effects and music, and the files behind them.
#pragma once

#include <string>
#include <vector>

class VarnSoundTable {
public:
    static constexpr int kFirstEffect = 0;
    static constexpr int kLastEffect = 26;
    static constexpr int kFirstMusic = 1;
    static constexpr int kLastMusic = 9;
    // The studio jingle at start-up, which never loops.
    static constexpr int kJingleMusic = 9;

    // Empty for a number outside the table.
    static std::string effectPath(int id);
    static std::string musicPath(int id);
    // What start-up preloads, in list order (the keyboard sounds and the heal impact are not in it).
    static std::vector<std::string> effectPreloadList();
    static std::vector<std::string> musicPreloadList();
};
