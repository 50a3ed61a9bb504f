// An armature on screen: the bones of a registered armature (ArmatureDataManager) and the
// animation that plays its movements. The animation runs from the frame loop while the armature is
// in the running scene, so its events come in simulated time.
#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/nodes/Node.h"

namespace engine {

class Armature : public Node {
public:
    // nullptr (logged) when no registered file holds an armature of that name.
    static Armature* create(const std::string& name);
    bool init(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() const { return animation_.get(); }
    // nullptr (logged) for a name the armature lacks.
    Bone* getBone(const std::string& name) const;
    // The same without logging, for names that may be absent.
    Bone* findBone(const std::string& name) const;
    const std::string& getArmatureName() const { return armatureName_; }
    // The armature's own copy of the registered description.
    const ArmatureData* getArmatureData() const { return &data_; }

    void onEnter() override;
    void update(float dt) override;
    // Between the frames that send events, only the animation's clock moves.
    long quietUpdates(float dt, long limit) const override { return animation_->quietCalls(dt, limit); }
    void skipUpdates(float dt, long calls) override { animation_->skipCalls(dt, calls); }

protected:
    Armature() = default;

private:
    std::string armatureName_;
    ArmatureData data_;  // a copy, so that unregistering a file never pulls it from under a player
    RefPtr<ArmatureAnimation> animation_;
    std::vector<RefPtr<Bone>> bones_;  // also children, in the file's order
};

}  // namespace engine
