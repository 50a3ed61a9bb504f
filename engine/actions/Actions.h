// Every action family at once, for code that builds animations.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionCallFunc.h"
#include "engine/actions/ActionComposition.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionPath.h"
#include "engine/actions/OrbitCamera.h"
