/*
 * Fills a node with sprites that each run one endless action cycle: getAllocatedArea2 makes bars
 * that sweep across a zone, getAllocatedArea makes pairs of points that run along its edge.
 * Sprites made later start later and fainter, which gives a leader with a fading tail. The cycles
 * repeat independently, so only the waits built into them keep them in step. Both calls add
 * children without removing earlier ones, and place the node even when nothing was made.
 */
#include "Classes/GameEffects/VarnZoneAminate.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "Classes/GameEffects/VarnArt.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace {

// Bars are scaled straight to their width and height, so this picture has to measure one unit by
// one for the sizes to come out right.
constexpr const char* kBarPicture = "images/whitepoint.png";
constexpr const char* kPointPicture = "images/16point.png";

engine::Spawn* together(engine::FiniteTimeAction* a, engine::FiniteTimeAction* b) {
    return engine::Spawn::create(a, b, nullptr);
}

// One sweep of bar i; the mirror image when rightToLeft.
engine::Sequence* sweep(int i, int n, engine::Size zone, float period, float pause, uint8_t opacity,
                        bool rightToLeft) {
    const float w = zone.width, h = zone.height;
    // The lag between neighbours and also the time to grow or shrink. With w 200, n 4 and period 2
    // it is 0.5 s: a bar travels 150 in 1.5 s, which is one bar width of 50 per g, so the bars
    // follow edge to edge.
    const float g = period / static_cast<float>(n);
    const float f = w / static_cast<float>(n) / 2;
    const float b = w / static_cast<float>(n);
    auto x = [&](float fromLeft) { return rightToLeft ? w - fromLeft : fromLeft; };
    // The waits i * g and (n - i) * g sum to period, so each bar's cycle lasts 2 * period + g +
    // pause: 4.5 s for n 4, period 2 and no pause, whatever i is. Otherwise the repeating bars
    // would drift apart. The zero-length actions at the front put the bar back at its start while
    // it is hidden.
    return engine::Sequence::create(
        together(engine::MoveTo::create(0, {x(0), 0}), engine::ScaleTo::create(0, 0, h)),
        engine::DelayTime::create(static_cast<float>(i) * g), engine::FadeTo::create(0, opacity),
        together(engine::MoveTo::create(g, {x(f), 0}), engine::ScaleTo::create(g, b, h)),
        engine::MoveTo::create(period - g, {x(w - f), 0}),
        together(engine::MoveTo::create(g, {x(w), 0}), engine::ScaleTo::create(g, 0, h)),
        engine::FadeTo::create(0, 0), engine::DelayTime::create(static_cast<float>(n - i) * g),
        engine::DelayTime::create(pause), nullptr);
}

// The edge legs of the running points: three moves each, to points given in parts of the zone's
// width and height, over half a short side (e) or a long side (t).
struct LegStep {
    float x, y;
    bool longSide;
};
using Leg = std::array<LegStep, 3>;
// A leg holds only targets, so it must begin where the last one ended: this one leaves the right
// middle and ends at the left middle, and kUpperHalf goes on from there.
constexpr Leg kLowerHalf = {{{1, 0, false}, {0, 0, true}, {0, 0.5f, false}}};
constexpr Leg kUpperHalf = {{{0, 1, false}, {1, 1, true}, {1, 0.5f, false}}};
constexpr Leg kLowerHalfBack = {{{0, 0, false}, {1, 0, true}, {1, 0.5f, false}}};
constexpr Leg kUpperHalfBack = {{{1, 1, false}, {0, 1, true}, {0, 0.5f, false}}};

enum class Piece { Start, Lower, Upper, LowerBack, UpperBack, FadeOut, Rest };
using Script = std::vector<Piece>;
struct PointMode {
    Script a;  // the point starting at the right middle
    Script b;  // the point starting at the left middle
};

using P = Piece;
// The mode number picks the row. 0 runs one half, hides, rests and runs the other; 1 runs the full
// round before resting; 2 returns along the same half; 3 goes round with no rest. Each script ends
// where it began, because the repeat does not set the position again.
const std::array<PointMode, 4> kPointModes = {{
    {{P::Start, P::Lower, P::FadeOut, P::Rest, P::Start, P::Upper, P::FadeOut, P::Rest},
     {P::Start, P::Upper, P::FadeOut, P::Rest, P::Start, P::Lower, P::FadeOut, P::Rest}},
    {{P::Start, P::Lower, P::Upper, P::FadeOut, P::Rest},
     {P::Start, P::Upper, P::Lower, P::FadeOut, P::Rest}},
    {{P::Start, P::Lower, P::FadeOut, P::Rest, P::Start, P::LowerBack, P::FadeOut, P::Rest},
     {P::Start, P::Upper, P::FadeOut, P::Rest, P::Start, P::UpperBack, P::FadeOut, P::Rest}},
    {{P::Start, P::Lower, P::Upper, P::FadeOut}, {P::Start, P::Upper, P::Lower, P::FadeOut}},
}};

// Times are shares of the period by edge length, which keeps the speed even: in a zone of 300 by
// 100 with period 8, halfShortSide is 0.5 s and longSide 3 s, so a leg takes 4 s, half a round.
struct PointTiming {
    engine::Size zone;
    float halfShortSide;  // e
    float longSide;       // t
    float startDelay;
    uint8_t opacity;
    float rest;
};

void appendLeg(std::vector<engine::FiniteTimeAction*>& out, const Leg& leg, const PointTiming& timing) {
    for (const LegStep& s : leg) {
        out.push_back(engine::MoveTo::create(s.longSide ? timing.longSide : timing.halfShortSide,
                                             {s.x * timing.zone.width, s.y * timing.zone.height}));
    }
}

engine::Sequence* pointScript(const Script& script, const PointTiming& timing) {
    std::vector<engine::FiniteTimeAction*> actions;
    for (Piece piece : script) {
        switch (piece) {
            case P::Start:
                actions.push_back(engine::DelayTime::create(timing.startDelay));
                actions.push_back(engine::FadeTo::create(0, timing.opacity));
                break;
            case P::Lower:
                appendLeg(actions, kLowerHalf, timing);
                break;
            case P::Upper:
                appendLeg(actions, kUpperHalf, timing);
                break;
            case P::LowerBack:
                appendLeg(actions, kLowerHalfBack, timing);
                break;
            case P::UpperBack:
                appendLeg(actions, kUpperHalfBack, timing);
                break;
            case P::FadeOut:
                actions.push_back(engine::FadeTo::create(0, 0));
                break;
            case P::Rest:
                actions.push_back(engine::DelayTime::create(timing.rest));
                break;
        }
    }
    return engine::Sequence::create(actions);
}

}  // namespace

VarnZoneAminate::VarnZoneAminate() { engine::log("VarnZoneAminate()"); }

// A node with running actions is held by the action manager, so none can be running here.
VarnZoneAminate::~VarnZoneAminate() { engine::log("~VarnZoneAminate()"); }

VarnZoneAminate* VarnZoneAminate::create() {
    return engine::finishCreate(new (std::nothrow) VarnZoneAminate(),
                                [](VarnZoneAminate* z) { return z->init(); });
}

void VarnZoneAminate::getAllocatedArea2(engine::Vec2 position, engine::Size zone, int n,
                                        engine::Color3B colour, float period, float maxOpacity, int mode) {
    getAllocatedArea2(position, zone, n, colour, period, 0, maxOpacity, mode);
}

void VarnZoneAminate::getAllocatedArea2(engine::Vec2 position, engine::Size zone, int n,
                                        engine::Color3B colour, float period, float pause, float maxOpacity,
                                        int mode) {
    if (n <= 0) engine::log("VarnZoneAminate: no bars for a count of %d", n);
    for (int i = 0; i < n; ++i) {
        float level =
            std::clamp(maxOpacity, 0.0f, 255.0f) / static_cast<float>(n) * static_cast<float>(n - i);
        // The clamp keeps the level within what uint8_t can hold. A maxOpacity of 200 with 4 bars
        // gives 200, 150, 100 and 50.
        auto opacity = static_cast<uint8_t>(level);
        engine::Sprite* bar = VarnArt::createSprite(kBarPicture);
        bar->setOpacity(0);
        bar->setColor(colour);
        addChild(bar);
        engine::ActionInterval* cycle = nullptr;
        if (mode == kModeRightToLeft) {
            cycle = sweep(i, n, zone, period, pause, opacity, true);
        } else if (mode == kModeBothWays) {
            // Each sweep brings its own closing waits, so the last bar has left before the
            // mirrored sweep begins.
            cycle = engine::Sequence::create(sweep(i, n, zone, period, pause, opacity, false),
                                             sweep(i, n, zone, period, pause, opacity, true), nullptr);
        } else {
            cycle = sweep(i, n, zone, period, pause, opacity, false);
        }
        bar->runAction(engine::RepeatForever::create(cycle));
    }
    setPosition(position);
}

void VarnZoneAminate::getAllocatedArea(engine::Vec2 position, engine::Size zone, int n,
                                       engine::Color3B colour, float period, float stepDelay, int mode) {
    const float perimeter = 2 * (zone.width + zone.height);
    // The perimeter is a divisor below and mode an index into kPointModes. An unknown mode makes
    // no points here, while getAllocatedArea2 falls back to left to right.
    if (n <= 0 || mode < 0 || mode >= static_cast<int>(kPointModes.size()) || perimeter <= 0) {
        engine::log("VarnZoneAminate: no points for a count of %d in mode %d", n, mode);
    } else {
        const PointMode& scripts = kPointModes[static_cast<size_t>(mode)];
        for (int i = 0; i < n; ++i) {
            // Start delay and rest add up to n * stepDelay for every i, so scripts with a Rest
            // stay in step: with n 4 and a step of 0.1 s, i = 1 waits 0.1 s and rests 0.3 s.
            PointTiming timing{
                zone,
                zone.height / 2 / perimeter * period,
                zone.width / perimeter * period,
                static_cast<float>(i) * stepDelay,
                static_cast<uint8_t>(static_cast<float>(n - i) * (255.0f / static_cast<float>(n))),
                static_cast<float>(n - i) * stepDelay};
            float scale = static_cast<float>(n - i) * 0.5f / static_cast<float>(n) + 0.5f;
            const std::array<std::pair<engine::Vec2, const Script*>, 2> points = {
                {{{zone.width, zone.height / 2}, &scripts.a}, {{0, zone.height / 2}, &scripts.b}}};
            for (const auto& [start, script] : points) {
                engine::Sprite* point = VarnArt::createSprite(kPointPicture);
                point->setOpacity(0);
                point->setScale(scale);
                point->setColor(colour);
                // The first move starts from here, so it must match what the script expects: right
                // middle for a, left middle for b.
                point->setPosition(start);
                addChild(point);
                point->runAction(engine::RepeatForever::create(pointScript(*script, timing)));
            }
        }
    }
    setPosition(position);
}
