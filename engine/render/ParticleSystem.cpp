#include "engine/render/ParticleSystem.h"

#include "engine/render/Create.h"
#include "engine/render/JsonFile.h"

namespace engine {
namespace {

constexpr const char* kWhat = "ParticleSystem";

Color4F readColor(const rapidjson::Value& doc, const char* key, const media::JsonReader& reader) {
    auto it = doc.FindMember(key);
    if (it == doc.MemberEnd()) return {};
    const auto& v = it->value;
    if (!v.IsArray() || v.Size() != 4 || !v[0].IsNumber() || !v[1].IsNumber() || !v[2].IsNumber() ||
        !v[3].IsNumber()) {
        reader.badField(key, "a colour [r, g, b, a]");
        return {};
    }
    auto c = [&v](rapidjson::SizeType i) { return static_cast<float>(v[i].GetDouble()); };
    return {c(0), c(1), c(2), c(3)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return finishCreate(new (std::nothrow) ParticleSystem(),
                        [&](ParticleSystem* p) { return p->initWithFile(file); });
}

bool ParticleSystem::initWithFile(const std::string& file) {
    rapidjson::Document doc;
    if (!media::readJsonFile(file, kWhat, doc)) return false;
    media::JsonReader reader{file, kWhat};
    file_ = file;
    texture_ = reader.string(doc, "texture");
    duration_ = reader.number(doc, "duration", kDurationInfinity);
    if (duration_ < 0) duration_ = kDurationInfinity;
    life_ = reader.number(doc, "life");
    if (life_ < 0) life_ = 0;
    lifeVar_ = reader.number(doc, "lifeVar");
    startSize_ = reader.number(doc, "startSize");
    endSize_ = reader.number(doc, "endSize");
    totalParticles_ = reader.integer(doc, "maxParticles");
    startColor_ = readColor(doc, "startColor", reader);
    endColor_ = readColor(doc, "endColor", reader);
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

bool ParticleSystem::_advance(Clock& clock, float dt) const {
    if (clock.finished) return false;
    if (clock.active) {
        clock.elapsed += dt;
        if (duration_ != kDurationInfinity && clock.elapsed >= duration_) clock.active = false;
        if (clock.active) return false;
        dt = 0;  // the last particles start their life now
    }
    clock.sinceStop += dt;
    if (clock.sinceStop < life_) return false;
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
    if (finished_ || (active_ && duration_ == kDurationInfinity)) return limit;
    Clock clock = _clock();
    for (long call = 0; call < limit; ++call) {
        if (clock.finished) return limit;
        if (_advance(clock, dt)) return call;
    }
    return limit;
}

void ParticleSystem::skipUpdates(float dt, long calls) {
    Clock clock = _clock();
    for (long call = 0; call < calls && !clock.finished; ++call) _advance(clock, dt);
    _setClock(clock);
}

void ParticleSystem::update(float dt) {
    Clock clock = _clock();
    const bool finishedNow = _advance(clock, dt);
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
        sun->setLife(kSunLife);
        sun->setStartSize(kSunSize);
        sun->setEndSize(kSunSize);
        sun->setStartColor({0.76f, 0.25f, 0.12f, 1});
        sun->resetSystem();
        return true;
    });
}

}  // namespace engine
