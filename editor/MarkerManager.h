// The marker editor's working marker table and the markers shown for the current picture: placed
// from the table on both copies, removed, or generated from the picture's hint image.
#pragma once

#include <memory>
#include <vector>

#include "core/Marker.h"
#include "core/MarkerInfo.h"
#include "core/MarkerModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class MarkerManager : public engine::Component {
  public:
    engine::Ref<engine::GameObject> markerOrigin;
    engine::Ref<engine::GameObject> markerOriginForSquare;
    engine::Ref<engine::GameObject> markerParentTop;
    engine::Ref<engine::GameObject> markerParentBottom;
    // Shown while markers are generated.
    engine::Ref<engine::GameObject> panelWaiting;
    // The working table. It starts with the game data's very records, so a save changes those too
    // until the packaged table is loaded again on leaving.
    std::vector<std::shared_ptr<MarkerModel>> markerModelList;

    // Destroys every counted marker of both layers.
    void RemoveAllMarkers();
    // Shows the working table's markers of the current picture, and nothing else.
    void ResetMarker();
    // A pair: the primary on the bottom copy at the record's local position, its partner on the top copy.
    void PrepareMarker(const MarkerInfo& info);
    // A marker of the record's shape and size, not yet placed; none without a template.
    engine::GameObject* InstantiateMarker(Marker::MARKER_TYPE type, const MarkerInfo& info);

    // Replaces the current picture's markers with those generated from its hint image.
    void OnClick_GenMarker();
    // The same for this picture and then every later one, saving each before stepping on.
    void OnClick_GenMarkerAuto();

  protected:
    void Start() override;

  private:
    void Generate(bool throughToTheLast);
    void PlaceGenerated(const std::vector<MarkerInfo>& found, bool throughToTheLast);
    void ShowWaiting(bool shown);
};
