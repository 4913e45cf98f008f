/*
 * Markers come from two sources, the working table and the generator, and both end in
 * PrepareMarker, which builds a pair of objects. Generation is asynchronous: Generate clears the
 * layers and starts the routine, and PlaceGenerated runs later as its callback. In an automatic
 * run PlaceGenerated steps the navigator on and calls Generate again, so the run is a chain of
 * callbacks rather than a loop. ImageNavigator and VTLTestTextureCheck must sit on this same
 * object for generation to start.
 */
#include "editor/MarkerManager.h"

#include "core/VTLGameData.h"
#include "editor/DragableUI.h"
#include "editor/ImageNavigator.h"
#include "editor/VTLTestTextureCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void MarkerManager::Start() {
    if (markerModelList.empty() && VTLGameData::instance) markerModelList = VTLGameData::instance->markers;
    ResetMarker();
}

void MarkerManager::RemoveAllMarkers() {
    // The markers are gathered first, so that no Destroy call is made while a child list is being
    // walked.
    std::vector<engine::GameObject*> found;
    for (const auto& layer : {markerParentTop, markerParentBottom}) {
        if (!layer) continue;
        for (const auto& child : layer->children()) {
            if (DragableUI::CountedMarker(*child)) found.push_back(child.get());
        }
    }
    for (engine::GameObject* marker : found) engine().Destroy(*marker);
}

void MarkerManager::ResetMarker() {
    RemoveAllMarkers();
    const ImageNavigator* navigator = gameObject().GetComponent<ImageNavigator>();
    if (!navigator) return;
    const std::string id = navigator->currentImageId();
    for (const auto& row : markerModelList) {
        if (!row || row->imageId != id) continue;
        if (row->markerInfos) {
            for (const MarkerInfo& info : *row->markerInfos) PrepareMarker(info);
        }
        // The first row with the id decides, even when it has no marker list; later rows with the
        // same id are not looked at.
        return;
    }
}

void MarkerManager::PrepareMarker(const MarkerInfo& info) {
    engine::GameObject* bottom = markerParentBottom.get();
    engine::GameObject* top = markerParentTop.get();
    if (!bottom || !top) return;
    engine::GameObject* primary = InstantiateMarker(info.markerType, info);
    if (!primary) return;
    // The parent is set before the position, because a local position counts from the parent.
    primary->SetParent(bottom);
    primary->transform().SetLocalPosition({info.localPos.x, info.localPos.y, 0});
    primary->transform().SetLocalScale({1, 1, 1});
    engine::GameObject* partner = InstantiateMarker(info.markerType, info);
    if (!partner) return;
    partner->SetParent(top);
    partner->transform().SetLocalScale({1, 1, 1});
    auto* primaryRect = primary->GetComponent<engine::RectTransform>();
    auto* partnerRect = partner->GetComponent<engine::RectTransform>();
    // The partner copies the anchored position, not the local one, so it takes the same place
    // relative to its anchors in the top layer. The local position is then rewritten only to bring
    // z to 0.
    if (primaryRect && partnerRect) partnerRect->SetAnchoredPosition(primaryRect->anchoredPosition());
    partner->transform().SetLocalPosition(
        {partner->transform().localPosition().x, partner->transform().localPosition().y, 0});
    if (auto* primaryMarker = primary->GetComponent<DragableUI>())
        primaryMarker->myPartner = engine::RefTo(partner->GetComponent<DragableUI>());
}

engine::GameObject* MarkerManager::InstantiateMarker(Marker::MARKER_TYPE type, const MarkerInfo& info) {
    const bool square = type == Marker::MARKER_TYPE::SQUARE;
    const engine::GameObject* origin = square ? markerOriginForSquare.get() : markerOrigin.get();
    if (!origin) return nullptr;
    engine::GameObject* marker = engine().Instantiate(*origin, nullptr);
    // A circle's rectangle is as wide as its diameter: radius 12 gives 24 by 24. Saver halves the
    // width again when it saves.
    if (auto* rect = marker->GetComponent<engine::RectTransform>())
        rect->SetSize(square ? info.squre : engine::Vector2{2 * info.radius, 2 * info.radius});
    return marker;
}

void MarkerManager::OnClick_GenMarker() { Generate(false); }

void MarkerManager::OnClick_GenMarkerAuto() { Generate(true); }

void MarkerManager::Generate(bool throughToTheLast) {
    ImageNavigator* navigator = gameObject().GetComponent<ImageNavigator>();
    VTLTestTextureCheck* generator = gameObject().GetComponent<VTLTestTextureCheck>();
    if (!navigator || !generator) return;
    engine::Image* hint = navigator->CurrentHintImage();
    // This check comes before RemoveAllMarkers, so a picture without a hint keeps its markers. It
    // also ends an automatic run, which is why the waiting panel from the picture before is hidden
    // here.
    if (!hint || !hint->sprite()) {
        navigator->ShowMessage("Picture " + std::to_string(navigator->index + 1) +
                               " has no hint image, so no markers were generated.");
        ShowWaiting(false);
        return;
    }
    RemoveAllMarkers();
    engine::Log::Info("Waiting...");
    ShowWaiting(true);
    // The callback comes more than a second later, so it holds a Ref and tests it instead of
    // relying on a plain this.
    const auto self = engine::RefTo(this);
    StartCoroutine(generator->PreparePixelsAndStartChecking(
        engine::RefTo(hint), [self, throughToTheLast](const std::vector<MarkerInfo>& found) {
            if (self) self->PlaceGenerated(found, throughToTheLast);
        }));
}

void MarkerManager::PlaceGenerated(const std::vector<MarkerInfo>& found, bool throughToTheLast) {
    // Placed before the step below, since Clicked_Next saves what stands in the layer and then
    // shows the next picture's markers.
    for (const MarkerInfo& info : found) PrepareMarker(info);
    ImageNavigator* navigator = gameObject().GetComponent<ImageNavigator>();
    if (throughToTheLast && navigator && navigator->NextAvailable()) {
        const int shown = navigator->index;
        navigator->Clicked_Next();
        // A refused level number keeps the picture; generating it again would never end.
        if (navigator->index != shown) {
            OnClick_GenMarkerAuto();
            return;
        }
    }
    engine::Log::Info("Finished!");
    ShowWaiting(false);
}

void MarkerManager::ShowWaiting(bool shown) {
    if (engine::GameObject* panel = panelWaiting.get()) panel->SetActive(shown);
}
