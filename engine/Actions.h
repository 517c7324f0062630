#pragma once
// Every action the screens use, in one include.
#include "engine/Action.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
