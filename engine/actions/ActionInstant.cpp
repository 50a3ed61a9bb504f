/*
 * Sets a node's position or visibility, or detaches it from its parent, in one update that ignores
 * the progress value. Copies are made by passing the stored settings through create() again.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/nodes/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    return createAction<Place>([&](Place& a) { return a.initWithPosition(position); });
}

bool Place::initWithPosition(const Vec2& position) {
    position_ = position;
    return true;
}

Place* Place::clone() const { return create(position_); }
// Nothing records where the node stood before update() moved it, so there is no position to go
// back to.
Place* Place::reverse() const { return reverseNotSupported("Place"); }

void Place::update(float /*t*/) {
    if (target_) target_->setPosition(position_);
}

Show* Show::create() {
    return createAction<Show>([](Show&) { return true; });
}

Show* Show::clone() const { return create(); }
// Show and Hide build each other as their inverse, hence the base class as return type. Earlier
// visibility is not remembered: the reverse of a Show hides the node even if it was visible
// before.
ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float /*t*/) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createAction<Hide>([](Hide&) { return true; });
}

Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float /*t*/) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createAction<RemoveSelf>([&](RemoveSelf& a) { return a.init(cleanup); });
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return reverseNotSupported("RemoveSelf"); }

void RemoveSelf::update(float /*t*/) {
    // The action manager holds the node for the rest of this step, so removal cannot free it under us.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
