/*
 * Start launches the generator found on this same object, and the markers are placed when its
 * callback arrives, after the timed waits. Nothing is paired or saved here: each result becomes a
 * single child of this object.
 */
#include "editor/VTLTestTextureController.h"

#include "editor/VTLTestTextureCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

void VTLTestTextureController::Start() { OnClick_GenMarkerAuto(); }

void VTLTestTextureController::OnClick_GenMarkerAuto() {
    engine::Log::Info("Waiting...");
    VTLTestTextureCheck* generator = gameObject().GetComponent<VTLTestTextureCheck>();
    if (!generator) return;
    // The callback outlasts this call, so it checks a Ref to this component before placing
    // anything.
    const auto self = engine::RefTo(this);
    StartCoroutine(
        generator->PreparePixelsAndStartChecking(imageHint, [self](const std::vector<MarkerInfo>& found) {
            if (self) self->PlaceAll(found);
        }));
}

void VTLTestTextureController::PlaceAll(const std::vector<MarkerInfo>& found) {
    for (const MarkerInfo& info : found) PrepareMarker(info);
    engine::Log::Info("Finished!");
}

void VTLTestTextureController::PrepareMarker(const MarkerInfo& info) {
    engine::GameObject* marker = InstantiateMarker(info.markerType, info);
    if (!marker) return;
    // The parent comes first, so that the local position and scale set next count from this
    // object.
    marker->SetParent(&gameObject());
    marker->transform().SetLocalPosition({info.localPos.x, info.localPos.y, 0});
    marker->transform().SetLocalScale({1, 1, 1});
}

engine::GameObject* VTLTestTextureController::InstantiateMarker(Marker::MARKER_TYPE, const MarkerInfo& info) {
    const engine::GameObject* origin = markerOrigin.get();
    if (!origin) return nullptr;
    engine::GameObject* marker = engine().Instantiate(*origin, nullptr);
    // The generator gives a radius, and the rectangle needs the diameter: 15 becomes 30 by 30.
    if (auto* rect = marker->GetComponent<engine::RectTransform>())
        rect->SetSize({2 * info.radius, 2 * info.radius});
    return marker;
}
