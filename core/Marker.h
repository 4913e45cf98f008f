// The shape tag carried by the editor's marker objects and by level play's two spot templates.
#pragma once

#include "engine/core/Component.h"

class Marker : public engine::Component {
  public:
    enum class MARKER_TYPE { CIRCLE = 0, SQUARE = 1 };

    MARKER_TYPE markerType = MARKER_TYPE::CIRCLE;

    SW_CLONEABLE(Marker)
};
