/*
 * Runs a callback as an action that takes no time. update() keeps the participants alive and hands
 * over to execute(), and the variants differ in what their execute() passes: nothing, the action's
 * node, the node with a data pointer, or an object. The callback's target is separate from the
 * node the action runs on.
 */
#include "engine/actions/ActionCallFunc.h"

#include <utility>

#include "engine/nodes/Node.h"

namespace engine {

// CallFunc

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createAction<CallFunc>([&](CallFunc& a) { return a.initWithTarget(target, selector); });
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAction<CallFunc>([&](CallFunc& a) { return a.initWithFunction(std::move(function)); });
}

bool CallFunc::initWithCallbackTarget(Ref* target) {
    callbackTarget_ = target;
    return true;
}

bool CallFunc::initWithTarget(Ref* target, SEL_CallFunc selector) {
    selector_ = selector;
    return initWithCallbackTarget(target);
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const {
    // Only one of the two forms is set by the create() functions, so a filled function_ decides
    // which one to copy. The copy is a new action with the same callback, not yet started.
    return function_ ? create(function_) : create(callbackTarget_.get(), selector_);
}

// A call cannot be undone, so the reverse makes the same call again; a reversed chain of actions
// can therefore still include it.
CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float /*t*/) {
    // The call may stop this action or drop the last other reference to it or to the target.
    RefPtr<Action> self(this);
    // A second reference held on the stack for the length of the call, independent of what the
    // callback does to this action.
    RefPtr<Ref> keepTarget = callbackTarget_;
    execute();
}

void CallFunc::execute() {
    // The function form takes precedence. With no function, both target and selector must be
    // present, otherwise the action completes without calling anything.
    if (function_) {
        function_();
    } else if (callbackTarget_ && selector_) {
        (callbackTarget_.get()->*selector_)();
    }
}

// CallFuncN

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createAction<CallFuncN>([&](CallFuncN& a) { return a.initWithTarget(target, selector); });
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAction<CallFuncN>([&](CallFuncN& a) { return a.initWithFunction(std::move(function)); });
}

bool CallFuncN::initWithTarget(Ref* target, SEL_CallFuncN selector) {
    selector_ = selector;
    return initWithCallbackTarget(target);
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return function_ ? create(function_) : create(callbackTarget_.get(), selector_);
}

CallFuncN* CallFuncN::reverse() const { return clone(); }

void CallFuncN::execute() {
    if (function_) {
        // target_ is the node the action was started on, read at the moment of the call, not the
        // callback's target.
        function_(target_);
    } else if (callbackTarget_ && selector_) {
        (callbackTarget_.get()->*selector_)(target_);
    }
}

// CallFuncND

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    return createAction<CallFuncND>([&](CallFuncND& a) { return a.initWithTarget(target, selector, data); });
}

bool CallFuncND::initWithTarget(Ref* target, SEL_CallFuncND selector, void* data) {
    selector_ = selector;
    data_ = data;
    return initWithCallbackTarget(target);
}

// The raw data pointer is copied, not what it points to, so the data must stay valid until the
// last of the copies has run.
CallFuncND* CallFuncND::clone() const { return create(callbackTarget_.get(), selector_, data_); }
CallFuncND* CallFuncND::reverse() const { return clone(); }

void CallFuncND::execute() {
    if (callbackTarget_ && selector_) (callbackTarget_.get()->*selector_)(target_, data_);
}

// CallFuncO

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    return createAction<CallFuncO>([&](CallFuncO& a) { return a.initWithTarget(target, selector, object); });
}

bool CallFuncO::initWithTarget(Ref* target, SEL_CallFuncO selector, Ref* object) {
    selector_ = selector;
    object_ = object;
    return initWithCallbackTarget(target);
}

CallFuncO* CallFuncO::clone() const { return create(callbackTarget_.get(), selector_, object_.get()); }
CallFuncO* CallFuncO::reverse() const { return clone(); }

void CallFuncO::execute() {
    // update() holds the action and the callback's target but not this argument. The extra
    // reference keeps the object alive until the selector returns, even if the callback drops the
    // others.
    RefPtr<Ref> keepObject = object_;
    if (callbackTarget_ && selector_) (callbackTarget_.get()->*selector_)(object_.get());
}

}  // namespace engine
