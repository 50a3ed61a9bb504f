// Callbacks as target and member, the form the game uses for timers, call-back actions, widget touch
// events, armature events and HTTP responses. A member of a class derived from Ref is converted to a
// member of Ref with the *_selector macros; the target must be of that class.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

}  // namespace engine

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)
