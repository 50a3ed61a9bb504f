// A particle emitter read from a particle file (JSON of our own format under the ".plist" names; see
// docs/media-formats.md). Headless no particle is simulated: the system emits for its duration
// (forever when the file says -1), then its last particles live out their life; when that is over
// the system is finished and, with auto-remove, leaves its parent. Time runs in the frame loop.
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/ParticleDefinitions.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    // nullptr (logged with the file) when the file is missing or malformed.
    static ParticleSystem* create(const std::string& file);
    bool initWithFile(const std::string& file);

    void resetSystem();
    void stopSystem();
    // Emitting (not stopped and inside its duration).
    bool isActive() const { return active_; }
    // Emission over and the last particles' life spent.
    bool isFinished() const { return finished_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    float getDuration() const { return look_.duration; }
    void setDuration(float duration) { look_.duration = duration; }
    float getLife() const { return look_.life; }
    void setLife(float life) { look_.life = life < 0 ? 0 : life; }
    float getLifeVar() const { return look_.lifeVar; }
    void setLifeVar(float variance) { look_.lifeVar = variance; }
    float getStartSize() const { return look_.startSize; }
    void setStartSize(float size) { look_.startSize = size; }
    float getEndSize() const { return look_.endSize; }
    void setEndSize(float size) { look_.endSize = size; }
    int getTotalParticles() const { return look_.totalParticles; }
    const std::string& getFile() const { return file_; }
    const std::string& getTextureFile() const { return look_.texture; }
    void setTextureFile(const std::string& texture) { look_.texture = texture; }
    void setStartColor(const Color4F& color) { look_.startColor = color; }
    const Color4F& getStartColor() const { return look_.startColor; }
    void setEndColor(const Color4F& color) { look_.endColor = color; }
    const Color4F& getEndColor() const { return look_.endColor; }
    void setPositionType(int type) { positionType_ = type; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Headless, a system only keeps time until it finishes.
    long quietUpdates(float dt, long limit) const override;
    void skipUpdates(float dt, long calls) override;

protected:
    // Emits for ever until a file or a caller says otherwise.
    ParticleSystem() { look_.duration = kDurationInfinity; }

private:
    std::string file_;
    ParticleDefinition look_;
    int positionType_ = 0;
    bool active_ = true;
    bool finished_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float sinceStop_ = 0;

    struct Clock {
        bool active;
        bool finished;
        float elapsed;
        float sinceStop;
    };
    // One frame of the clock; true when the system finishes in it.
    bool _advance(Clock& clock, float dt) const;
    Clock _clock() const { return {active_, finished_, elapsed_, sinceStop_}; }
    void _setClock(const Clock& clock);
};

using ParticleSystemQuad = ParticleSystem;

// The built-in sun: a glowing ball that emits until stopped, made without a particle file.
class ParticleSun : public ParticleSystem {
public:
    static ParticleSun* create();

protected:
    ParticleSun() = default;
};

}  // namespace engine
