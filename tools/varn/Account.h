// The short account of a run that the main job prints for a user to watch: a line for each scene
// entered, a line for each round of a battle (what each side placed, how often it shot, what it
// lost) and the outcome. It is read from the scenes the runner reports and from the game's own log
// lines, matched against one table (the game's lines themselves stay as they are); the losses, which
// the battle does not log, are counted on its table at each round end.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "tools/varn/Runner.h"

namespace varn::runner {

class Account : public RunObserver {
public:
    using Sink = std::function<void(const std::string& line)>;
    // The units of each side (1, 2) lying dead on the table when a round ends.
    using LostCounter = std::function<std::array<int, 2>()>;

    explicit Account(Sink sink, LostCounter countLost = nullptr);

    void sceneEntered(const engine::Scene& scene) override;
    void logged(std::string_view line) override;

    // A line of the job's own (a battle left unfinished, what the results wrote).
    void note(const std::string& line) { sink_(line); }
    // Tells the round still open, if anything happened in it; for a battle left before its end.
    void closeRound();

    bool battleOver() const { return battleOver_; }
    int roundsEnded() const { return round_; }

    // The name a scene is shown by: a friendly one for the screens a user meets first, else the
    // class of the layer it holds.
    static std::string sceneName(const engine::Scene& scene);

private:
    struct SideTally {
        int placed = 0;
        int shots = 0;
        int lost = 0;
    };
    enum class Event { kPlacement, kShot, kRoundEnd, kPlayerWins, kPlayerLoses };
    struct Rule {
        std::string_view pattern;  // "%d" stands for a whole number, a closing "%s" for any text
        Event event;
    };
    static const Rule kRules[];

    void _onEvent(Event event, int cardTag);
    void _count(int cardTag, int SideTally::*count);
    void _tellRound();
    SideTally* _sideOf(int cardTag);

    Sink sink_;
    LostCounter countLost_;
    std::array<SideTally, 2> sides_{};
    bool roundOpen_ = false;
    int round_ = 0;
    bool battleOver_ = false;
};

}  // namespace varn::runner
