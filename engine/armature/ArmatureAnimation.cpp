/*
 * Runs a clock in seconds over the chosen movement and turns it into frame numbers, sending the
 * events of the frames passed since the last update. Starting a movement only marks it as pending;
 * the next update sends START and then begins at frame 0. Callbacks may change the playback state
 * while an update is under way, so each play or stop raises a generation number, and the emitting
 * methods compare it to tell update when to give up. A second, silent path steps the same clock
 * without sending anything, so that idle frames can be counted and skipped.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Summed float frames within this of a boundary count as having reached it.
constexpr double kTimeEpsilon = 1e-6;

// Returned by reference when no movement is selected, so it has to outlive the call.
const std::string kNoMovement;

}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : armature_(armature) {}

const MovementData* ArmatureAnimation::movement() const {
    const ArmatureData* data = armature_->getArmatureData();
    // The index is -1 until the first play, so callers get nullptr until then.
    if (!data || movementIndex_ < 0 || movementIndex_ >= static_cast<int>(data->movements.size()))
        return nullptr;
    return &data->movements[static_cast<size_t>(movementIndex_)];
}

int ArmatureAnimation::getMovementCount() const {
    const ArmatureData* data = armature_->getArmatureData();
    return data ? static_cast<int>(data->movements.size()) : 0;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    const MovementData* m = movement();
    return m ? m->name : kNoMovement;
}

void ArmatureAnimation::play(const std::string& movementName, int /*durationTo*/, int loop) {
    const ArmatureData* data = armature_->getArmatureData();
    int index = data ? data->movementIndex(movementName) : -1;
    if (index < 0) {
        log("Armature \"%s\": no movement \"%s\"", armature_->getArmatureName().c_str(),
            movementName.c_str());
        return;
    }
    startMovement(index, loop);
}

void ArmatureAnimation::playByIndex(int index, int /*durationTo*/, int loop) {
    if (index < 0 || index >= getMovementCount()) {
        log("Armature \"%s\": no movement number %d", armature_->getArmatureName().c_str(), index);
        return;
    }
    startMovement(index, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    playByIndex(index, durationTo, loop);
}

// Expects an index the callers have already checked, since the movement is used below without a
// null test.
void ArmatureAnimation::startMovement(int index, int loop) {
    movementIndex_ = index;
    const MovementData* m = movement();
    loop_ = loop == kUseMovementLoop ? m->loop : loop != 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    time_ = 0;
    // No frame has been sent yet; -1 makes frame 0 count as newly reached, so its events go out
    // too.
    frame_ = -1;
    // Tells an update that is in the middle of a callback that its movement is gone, even when the
    // same movement is played again.
    ++generation_;
}

// The movement index, the time and the frame stay as they were, so the getters still name the
// movement that was stopped.
void ArmatureAnimation::stop() {
    playing_ = false;
    paused_ = false;
    startPending_ = false;
    ++generation_;
}

void ArmatureAnimation::pause() {
    if (playing_) paused_ = true;
}

void ArmatureAnimation::resume() { paused_ = false; }

void ArmatureAnimation::setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc callback) {
    if (!target || !callback) {
        movementCallback_ = nullptr;
        return;
    }
    // The lambda keeps a bare pointer, so the target has to stay alive for as long as the callback
    // is set.
    movementCallback_ = [target, callback](Armature* a, MovementEventType type, const std::string& name) {
        (target->*callback)(a, type, name);
    };
}

void ArmatureAnimation::setFrameEventCallFunc(Ref* target, SEL_FrameEventCallFunc callback) {
    if (!target || !callback) {
        frameCallback_ = nullptr;
        return;
    }
    frameCallback_ = [target, callback](Bone* bone, const std::string& name, int frame) {
        (target->*callback)(bone, name, frame);
    };
}

void ArmatureAnimation::setMovementEventCallFunc(
    std::function<void(Armature*, MovementEventType, const std::string&)> callback) {
    movementCallback_ = std::move(callback);
}

void ArmatureAnimation::setFrameEventCallFunc(std::function<void(Bone*, const std::string&, int)> callback) {
    frameCallback_ = std::move(callback);
}

bool ArmatureAnimation::emitMovement(MovementEventType type) {
    if (!movementCallback_) return true;
    unsigned generation = generation_;
    std::string name = getCurrentMovementID();  // a callback may play another movement
    auto callback = movementCallback_;          // ...or replace the callback
    callback(armature_, type, name);
    // Differs once the callback has called play or stop, directly or through other code; the
    // caller must then leave the new state alone.
    return generation == generation_;
}

bool ArmatureAnimation::emitFrameEvents(int fromFrame, int toFrame) {
    const MovementData* m = movement();
    if (!m || !frameCallback_) return true;
    unsigned generation = generation_;
    // Copied: a callback may replace the armature's data holder or this movement.
    const std::vector<FrameEventData> events = m->events;
    for (const auto& event : events) {
        // The range leaves out fromFrame and includes toFrame: from -1 to 2 sends frames 0, 1 and
        // 2, and a following call from 2 to 3 sends only frame 3.
        if (event.frame <= fromFrame || event.frame > toFrame) continue;
        // A bone name the armature lacks gives nullptr, and the event is still sent with it.
        Bone* bone = armature_->findBone(event.bone);
        auto callback = frameCallback_;
        // The callback is fetched anew for each event, so one that is replaced or cleared along
        // the way takes effect from the next event.
        if (callback) callback(bone, event.name, event.frame);
        if (generation != generation_) return false;
    }
    return true;
}

int ArmatureAnimation::reachedFrame(const MovementData& m, double time, bool& ended) const {
    const float rate = armature_->getArmatureData()->frameRate;
    const double length = static_cast<double>(m.duration) / rate;
    // A movement of 30 frames at 60 per second lasts 0.5 s: at 0.25 s it has reached frame 15, and
    // at 0.5 s it has ended with 29 as its last frame. The small allowance keeps a sum of float
    // steps that falls just short from delaying the end by a whole update.
    ended = time + kTimeEpsilon >= length;
    const int lastFrame = m.duration - 1;
    int reached = ended ? lastFrame : static_cast<int>(std::floor(time * rate + kTimeEpsilon));
    return reached > lastFrame ? lastFrame : reached;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_) return;
    const MovementData* m = movement();
    if (!m) return;
    if (startPending_) {
        startPending_ = false;
        if (!emitMovement(START)) return;
        dt = 0;  // the movement begins on this frame; its frame 0 is reached now
    }
    time_ += static_cast<double>(dt) * speedScale_;
    // One long step may cross several loops. With a length of 0.5 s and the time at 1.2 s, a
    // looping movement sends its remaining events and LOOP_COMPLETE, does so again at 0.7 s, and
    // then stops at 0.2 s with the events up to frame 12 at 60 frames per second.
    while (true) {
        m = movement();
        const double length = static_cast<double>(m->duration) / armature_->getArmatureData()->frameRate;
        bool ended = false;
        int reached = reachedFrame(*m, time_, ended);
        if (reached > frame_) {
            int from = frame_;
            // Stored before the events go out, so a callback that asks for the current frame sees
            // the new one.
            frame_ = reached;
            if (!emitFrameEvents(from, reached)) return;
        }
        if (!ended) return;
        if (!loop_) {
            // The state is final before COMPLETE is sent, so the callback sees a finished movement
            // and may play another; nothing is written after it that could overwrite the new one.
            playing_ = false;
            complete_ = true;
            time_ = length;
            emitMovement(COMPLETE);
            return;
        }
        // The rest carries into the next loop, so looping does not drift from the frame clock.
        time_ -= length;
        frame_ = -1;
        if (!emitMovement(LOOP_COMPLETE)) return;
        // A movement of no length would count as ended on every pass and keep this loop running
        // forever.
        if (length <= 0) return;
    }
}

bool ArmatureAnimation::advanceQuietly(float dt) {
    if (!playing_ || paused_) return true;
    const MovementData* m = movement();
    if (!m) return true;
    // A pending start is left to update, which sends START and begins at frame 0.
    if (startPending_) return false;
    const double length = static_cast<double>(m->duration) / armature_->getArmatureData()->frameRate;
    // Works on local copies that are stored only at the end, so every early false leaves the
    // animation as it was.
    double time = time_ + static_cast<double>(dt) * speedScale_;
    int frame = frame_;
    bool playing = playing_, complete = complete_;
    while (true) {
        bool ended = false;
        int reached = reachedFrame(*m, time, ended);
        if (reached > frame) {
            if (frameCallback_) {
                for (const auto& event : m->events) {
                    if (event.frame > frame && event.frame <= reached) return false;
                }
            }
            frame = reached;
        }
        if (!ended) break;
        // Reaching the end sends COMPLETE or LOOP_COMPLETE, which matters only if someone listens.
        if (movementCallback_) return false;
        if (!loop_) {
            playing = false;
            complete = true;
            time = length;
            break;
        }
        time -= length;
        frame = -1;
        if (length <= 0) break;
    }
    time_ = time;
    frame_ = frame;
    playing_ = playing;
    complete_ = complete;
    return true;
}

long ArmatureAnimation::quietCalls(float dt, long limit) const {
    // With no one to hear an event, every call only moves the clock.
    if (!playing_ || paused_ || (!frameCallback_ && !movementCallback_)) return limit;
    // The trial runs on a copy, so the real clock stays put. At 60 frames per second and dt 1/60,
    // with frame 2 sent and an event on frame 5, two calls reach frames 3 and 4 quietly and the
    // third is refused, which gives 2.
    ArmatureAnimation copy(*this);
    for (long call = 0; call < limit; ++call) {
        if (!copy.advanceQuietly(dt)) return call;
        // Once the movement has ended unheard, further updates return at once, so the whole limit
        // is quiet.
        if (!copy.playing_) return limit;
    }
    return limit;
}

void ArmatureAnimation::skipCalls(float dt, long calls) {
    // Steps call by call rather than by one large dt, so the time is summed with the same rounding
    // as in the frame loop.
    for (long call = 0; call < calls && playing_ && !paused_; ++call) advanceQuietly(dt);
}

}  // namespace engine
