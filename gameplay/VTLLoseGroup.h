// The lose group of the results panel; it does nothing of its own.
#pragma once

#include "engine/core/Component.h"

class VTLLoseGroup : public engine::Component {};
