/*
 * Builds a node from a registered description, with one child bone for each bone name and an
 * animation object that does the timing. Entering the scene schedules the update, and each update
 * hands its dt to the animation, whose callbacks get this node and its bones.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Create.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    return finishCreate(new (std::nothrow) Armature(), [&](Armature* a) { return a->init(name); });
}

Armature::~Armature() = default;

bool Armature::init(const std::string& name) {
    // Looked up before anything is set, so an unknown name fails with the node still untouched.
    const ArmatureData* data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data) {
        log("Armature: no armature \"%s\" registered", name.c_str());
        return false;
    }
    armatureName_ = name;
    data_ = *data;
    setName(name);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    for (const auto& boneName : data_.bones) {
        Bone* bone = Bone::create(boneName);
        // The rising z keeps the bones in the order in which the description lists them.
        addChild(bone, z++);
        bones_.emplace_back(bone);
    }
    animation_ = RefPtr<ArmatureAnimation>(new ArmatureAnimation(this));
    animation_->release();  // the RefPtr holds it
    return true;
}

Bone* Armature::findBone(const std::string& name) const {
    for (const auto& bone : bones_) {
        // The first match wins when two bones share a name.
        if (bone->getName() == name) return bone.get();
    }
    return nullptr;
}

Bone* Armature::getBone(const std::string& name) const {
    Bone* bone = findBone(name);
    if (!bone) log("Armature \"%s\": no bone \"%s\"", armatureName_.c_str(), name.c_str());
    return bone;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    // A callback may remove this armature from its parent.
    RefPtr<Armature> keep(this);
    animation_->update(dt);
}

}  // namespace engine
