// Plays the movements of one armature in simulated time. The armature steps it from the frame
// loop (its update), so events fire at the frame whose time reaches them: START on the first frame
// after play, each frame event when its frame is reached, COMPLETE when a movement without loop ends,
// LOOP_COMPLETE at the end of every loop of a looping one. A callback may play, stop or remove the
// armature; the rest of that frame's events are then dropped.
#pragma once

#include <functional>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureEvents.h"
#include "engine/base/Ref.h"

namespace engine {

class ArmatureAnimation : public Ref {
public:
    // loop: -1 the movement's own flag, 0 once, anything else looping. durationTo (blend frames)
    // has no effect headless.
    static constexpr int kUseMovementLoop = -1;

    explicit ArmatureAnimation(Armature* armature);

    // An unknown name or index is logged and changes nothing.
    void play(const std::string& movementName, int durationTo = -1, int loop = kUseMovementLoop);
    void playByIndex(int index, int durationTo = -1, int loop = kUseMovementLoop);
    void playWithIndex(int index, int durationTo = -1, int loop = kUseMovementLoop);
    void stop();
    void pause();
    void resume();

    void setSpeedScale(float scale) { speedScale_ = scale < 0 ? 0 : scale; }
    float getSpeedScale() const { return speedScale_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The movement that last played has run to its end (without loop).
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const;
    int getCurrentMovementIndex() const { return movementIndex_; }
    int getCurrentFrameIndex() const { return frame_ < 0 ? 0 : frame_; }
    int getMovementCount() const;

    // The target is not retained; nullptr target or member stops the events.
    void setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc callback);
    void setFrameEventCallFunc(Ref* target, SEL_FrameEventCallFunc callback);
    void setMovementEventCallFunc(
        std::function<void(Armature*, MovementEventType, const std::string&)> callback);
    void setFrameEventCallFunc(std::function<void(Bone*, const std::string&, int)> callback);

    // Advances by dt seconds of the frame loop (times the speed scale).
    void update(float dt);
    // Upcoming calls of update(dt), at most limit, that would reach no event with a callback to
    // hear it, and the same number of those calls made at once.
    long quietCalls(float dt, long limit) const;
    void skipCalls(float dt, long calls);

private:
    const MovementData* movement() const;
    void startMovement(int index, int loop);
    // False when a callback replaced or stopped the movement.
    bool emitMovement(MovementEventType type);
    bool emitFrameEvents(int fromFrame, int toFrame);
    // The last frame the time reaches in the movement, and whether that is its end.
    int reachedFrame(const MovementData& m, double time, bool& ended) const;
    // One update(dt) that sends nothing; false (and nothing changed) when it would send an event.
    bool advanceQuietly(float dt);

    Armature* armature_;  // owns this
    int movementIndex_ = -1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    float speedScale_ = 1;
    double time_ = 0;          // seconds into the current loop
    int frame_ = -1;           // last frame whose events were sent
    unsigned generation_ = 0;  // changes with every play and stop

    std::function<void(Armature*, MovementEventType, const std::string&)> movementCallback_;
    std::function<void(Bone*, const std::string&, int)> frameCallback_;
};

}  // namespace engine
