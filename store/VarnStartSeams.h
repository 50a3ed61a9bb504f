// What the start scene needs from the layers above it: the sound player, the check of a battle left
// unfinished, the main menu it hands over to and the statistics sender. The app connects them at
// launch (VarnLaunchSeams); unconnected, each call does nothing and no menu scene is made.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Ref;
class Scene;
}  // namespace engine

struct VarnStartSeams {
    using ProgressCallback = void (engine::Ref::*)(int& percent);

    // Preloads every sound and track one file per frame, reporting the percentage done to the target
    // after each file; the target is not owned and ends the report before it goes.
    std::function<void(engine::Ref* target, ProgressCallback callback)> preloadMedia =
        [](engine::Ref*, ProgressCallback) {};
    std::function<void(const engine::Ref* target)> endPreloadReport = [](const engine::Ref*) {};
    std::function<void(bool soundOn, bool musicOn)> setSoundSwitches = [](bool, bool) {};
    std::function<void(int music)> playMusic = [](int) {};
    std::function<void()> stopMusic = [] {};

    // Settles a battle the last session left unfinished, before the menu opens.
    std::function<void()> settleUnfinishedBattle = [] {};
    // The main menu's scene, tagged as the menu's; null when there is none.
    std::function<engine::Scene*()> menuScene = []() -> engine::Scene* { return nullptr; };

    std::function<void(int action)> sendLaunchStatistic = [](int) {};
    std::function<void(const std::string& userHash)> uploadBattleLog = [](const std::string&) {};

    // The one set the start scene calls; assigning a fresh VarnStartSeams disconnects it.
    static VarnStartSeams& connected();
};
