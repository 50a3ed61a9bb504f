/*
 * Runs an emitter's clock: active while emitting, then counting the time since the stop until the
 * last particles' life is spent. update(), quietUpdates() and skipUpdates() all step a Clock copy
 * through _advance(), so predicted, skipped and real frames agree.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/render/Create.h"
#include "engine/render/ParticleDefinitions.h"

namespace engine {
ParticleSystem* ParticleSystem::create(const std::string& file) {
    return finishCreate(new (std::nothrow) ParticleSystem(),
                        [&](ParticleSystem* p) { return p->initWithFile(file); });
}

bool ParticleSystem::initWithFile(const std::string& file) {
    // Read into a local, so that a failed read leaves the present look and clock as they were.
    ParticleDefinition look;
    if (!ParticleDefinitions::read(file, kDurationInfinity, look)) return false;
    file_ = file;
    look_ = std::move(look);
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    finished_ = false;
    elapsed_ = 0;
    sinceStop_ = 0;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Returns true in one call per run, since a finished clock returns at once. With duration 1, life
// 0.5 and dt 0.25, the fourth call ends emission and the sixth finishes. With life 0 both happen
// in the same call.
bool ParticleSystem::_advance(Clock& clock, float dt) const {
    if (clock.finished) return false;
    if (clock.active) {
        clock.elapsed += dt;
        if (look_.duration != kDurationInfinity && clock.elapsed >= look_.duration) clock.active = false;
        if (clock.active) return false;
        dt = 0;  // the last particles start their life now
    }
    clock.sinceStop += dt;
    if (clock.sinceStop < look_.life) return false;
    clock.finished = true;
    return true;
}

void ParticleSystem::_setClock(const Clock& clock) {
    active_ = clock.active;
    finished_ = clock.finished;
    elapsed_ = clock.elapsed;
    sinceStop_ = clock.sinceStop;
}

long ParticleSystem::quietUpdates(float dt, long limit) const {
    // Nothing will finish by itself here, so the loop is spared.
    if (finished_ || (active_ && look_.duration == kDurationInfinity)) return limit;
    Clock clock = _clock();
    for (long call = 0; call < limit; ++call) {
        if (clock.finished) return limit;
        // Counts the calls before the finishing one, 5 in the example at _advance(), so that
        // update() itself makes that call and can remove the node.
        if (_advance(clock, dt)) return call;
    }
    return limit;
}

// Does no auto-remove, so calls should stay within what quietUpdates() gave for the same dt.
void ParticleSystem::skipUpdates(float dt, long calls) {
    Clock clock = _clock();
    for (long call = 0; call < calls && !clock.finished; ++call) _advance(clock, dt);
    _setClock(clock);
}

void ParticleSystem::update(float dt) {
    Clock clock = _clock();
    const bool finishedNow = _advance(clock, dt);
    // Stored before the removal below, so the system already reads as finished when it leaves its
    // parent.
    _setClock(clock);
    if (!finishedNow) return;
    if (autoRemove_ && getParent()) {
        // Keep this alive until the frame ends: the scheduler is still calling it.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

namespace {

// The sun's look before a caller changes it.
constexpr float kSunLife = 1;
constexpr float kSunSize = 30;

}  // namespace

ParticleSun* ParticleSun::create() {
    return finishCreate(new (std::nothrow) ParticleSun(), [](ParticleSun* sun) {
        // The duration is left at the constructor's infinite value, so only stopSystem() or a new
        // duration ends the emission.
        sun->setLife(kSunLife);
        sun->setStartSize(kSunSize);
        sun->setEndSize(kSunSize);
        sun->setStartColor({0.76f, 0.25f, 0.12f, 1});
        sun->resetSystem();
        return true;
    });
}

}  // namespace engine
