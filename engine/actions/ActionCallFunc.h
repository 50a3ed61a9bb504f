// Call-back actions: an instant action that calls a member of a target object (or a function) when reached.
// The action retains the callback's target (and CallFuncO's object) for as long as it lives, so the target
// is alive when the call runs, even if everything else let it go meanwhile. A null target calls nothing.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    bool initWithTarget(Ref* target, SEL_CallFunc selector);
    bool initWithFunction(std::function<void()> function);

    CallFunc* clone() const override;
    // The same call: a call has nothing to undo.
    CallFunc* reverse() const override;
    void update(float t) override;

    Ref* getTargetCallback() const { return callbackTarget_.get(); }

protected:
    virtual void execute();
    bool initWithCallbackTarget(Ref* target);

    RefPtr<Ref> callbackTarget_;

private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// Calls with the action's target node.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    bool initWithTarget(Ref* target, SEL_CallFuncN selector);
    bool initWithFunction(std::function<void(Node*)> function);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    void execute() override;

private:
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

// Calls with the action's target node and a pointer the caller keeps alive.
class CallFuncND : public CallFunc {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    bool initWithTarget(Ref* target, SEL_CallFuncND selector, void* data);

    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;

protected:
    void execute() override;

private:
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

// Calls with an object, which the action retains.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    bool initWithTarget(Ref* target, SEL_CallFuncO selector, Ref* object);

    CallFuncO* clone() const override;
    CallFuncO* reverse() const override;
    Ref* getObject() const { return object_.get(); }

protected:
    void execute() override;

private:
    SEL_CallFuncO selector_ = nullptr;
    RefPtr<Ref> object_;
};

}  // namespace engine
