// Layout loading: the battle layout as the battle scene opens it, and a generated layout of 2,000
// widgets of the common kinds, from text already read. Reported per load (the benchmark's time) and
// per widget (the per_widget counter).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformSetup.h"

namespace {

constexpr int kPanels = 20;
constexpr int kWidgetsPerPanel = 99;  // with its panel, 100 widgets a panel
// 20 * (99 + 1) = 2000. The per-widget time of the generated layout divides by this, so it has to
// agree with what generatedLayout writes; the root, a plain Node, isn't counted.
constexpr int kWidgets = kPanels * (kWidgetsPerPanel + 1);

bool setUpPackage() {
    engine::LogSink::setStderrEnabled(false);
    auto& config = engine::Config::shared();
    if (!config.loadFile(VARN_BUILD_DIR "/varn.json")) return false;
    // The override comes after loadFile, which could otherwise replace it, and before the platform
    // is set up from the configuration.
    config.setString("resourcesRoot", VARN_PACKAGE_DIR);
    return engine::setUpPlatformFromConfig();
}

// Panels of image views, buttons and bitmap-font texts, each with a name, a tag and a transform.
std::string generatedLayout() {
    // Each entry is the inside of a JSON object without braces or a closing comma; the loop below
    // adds both. With w % 3 over 99 widgets, a panel gets 33 of each kind.
    static const char* const kKinds[] = {
        R"("type": "ImageView", "image": "scene/game/mg_frame.png", "size": [48, 48], "touchEnabled": true)",
        R"("type": "Button", "normal": "scene/game/mg_button.png", "pressed": "scene/game/mg_buttonPressed.png")",
        R"("type": "TextBMFont", "fntFile": "fonts/play_24_0.fnt", "text": "12")",
    };
    std::string text = R"({"version": 1, "root": {"type": "Node", "children": [)";
    for (int p = 0; p < kPanels; ++p) {
        if (p) text += ",";
        text += R"({"type": "Panel", "name": "Panel_)" + std::to_string(p) +
                R"(", "size": [640, 480], "children": [)";
        for (int w = 0; w < kWidgetsPerPanel; ++w) {
            if (w) text += ",";
            // Names are unique over the layout, as w stays below 100: widget 7 of panel 3 is W307.
            // Tags start again at 0 in each panel.
            text += "{" + std::string(kKinds[w % 3]) + R"(, "name": "W)" + std::to_string(p * 100 + w) +
                    R"(", "tag": )" + std::to_string(w) + R"(, "position": [)" + std::to_string(w * 6) +
                    R"(, 40], "opacity": 200, "colour": [255, 200, 100]})";
        }
        text += "]}";
    }
    // Closes the root's list of children, the root and the document, in that order.
    return text + "]}}";
}

// Counts the node itself and everything below it. A node that isn't a widget adds nothing, but its
// children are still visited.
size_t countWidgets(const engine::Node* node) {
    size_t count = dynamic_cast<const engine::ui::Widget*>(node) ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) count += countWidgets(child);
    return count;
}

void BM_LoadBattleLayout(benchmark::State& state) {
    if (!setUpPackage()) return state.SkipWithError("the package is not set up");
    size_t widgets = 0;
    for (auto _ : state) {
        engine::Node* root = engine::LayoutLoader::loadFile("scene/game/Varn.json");
        if (!root) return state.SkipWithError("scene/game/Varn.json did not load");
        // Counted on the first pass only, and before the drain, after which the tree may be gone.
        if (!widgets) widgets = countWidgets(root);
        benchmark::DoNotOptimize(root);
        engine::AutoreleasePool::drain();
    }
    state.counters["widgets"] = static_cast<double>(widgets);
    // Rate and invert together give elapsed time over widgets loaded: 100 passes of 300 widgets in
    // 0.3 s come out as 10 microseconds each.
    state.counters["per_widget"] =
        benchmark::Counter(static_cast<double>(state.iterations() * widgets),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::resetPlatform();
}
BENCHMARK(BM_LoadBattleLayout)->Unit(benchmark::kMicrosecond);

void BM_LoadGeneratedLayout(benchmark::State& state) {
    if (!setUpPackage()) return state.SkipWithError("the package is not set up");
    // Built once outside the loop, so that putting the string together isn't timed.
    const std::string text = generatedLayout();
    for (auto _ : state) {
        engine::Node* root = engine::LayoutLoader::loadText(text, "generated.json");
        if (!root) return state.SkipWithError("the generated layout did not load");
        benchmark::DoNotOptimize(root);
        // Frees what the pass autoreleased, so the time covers loading and releasing a layout.
        engine::AutoreleasePool::drain();
    }
    state.counters["per_widget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kWidgets,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::resetPlatform();
}
BENCHMARK(BM_LoadGeneratedLayout)->Unit(benchmark::kMillisecond);

}  // namespace
