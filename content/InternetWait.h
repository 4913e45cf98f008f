// The pause both bundle loaders take before they look at the network again: two seconds, a
// countdown of six one-second steps kept in the loader's own field, two more seconds, then the
// loader's next step.
#pragma once

#include <functional>

#include "engine/core/Routine.h"

engine::Routine WaitForInternet(int& countdown, std::function<void()> then);
