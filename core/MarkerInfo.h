// One difference marker of a picture: its shape, size and place inside the picture panel.
#pragma once

#include "core/Marker.h"
#include "engine/core/Math.h"
#include "engine/io/JsonRecord.h"

struct MarkerInfo {
    Marker::MARKER_TYPE markerType = Marker::MARKER_TYPE::CIRCLE;
    // Half the marker's width; only the marker editor uses it.
    float radius = 0;
    // Width (x) and height (y); the box of a SQUARE spot. The name is the table's own key.
    engine::Vector2 squre;
    // Where the editor placed the marker; only the editor uses it.
    engine::Vector3 localPos;
    // Where level play puts the spot on both pictures, and what a found difference stores.
    engine::Vector3 anchorPos;
};
SW_JSON_RECORD(MarkerInfo, markerType, radius, squre, localPos, anchorPos)
