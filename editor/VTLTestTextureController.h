// A small harness for the marker generator: when its scene starts it generates circle markers from
// its hint image and shows them under its own object.
#pragma once

#include <vector>

#include "core/Marker.h"
#include "core/MarkerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class VTLTestTextureController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> markerOrigin;
    engine::Ref<engine::Image> imageHint;

    // Runs the generator on this object on imageHint and places what it finds.
    void OnClick_GenMarkerAuto();
    void PrepareMarker(const MarkerInfo& info);
    // A circle of the record's radius, whatever its type says.
    engine::GameObject* InstantiateMarker(Marker::MARKER_TYPE type, const MarkerInfo& info);

  protected:
    void Start() override;

  private:
    void PlaceAll(const std::vector<MarkerInfo>& found);
};
