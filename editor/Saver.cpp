/*
 * A save runs in one pass: BuildRow reads the placed markers into a new row, Merge puts it into
 * MarkerManager's table, and Write serializes that whole table. Without a MarkerManager on the
 * same object nothing is saved. Since the merge comes before the write, a failed write leaves the
 * row in memory and the next save tries it again.
 */
#include "editor/Saver.h"

#include "core/CoreServices.h"
#include "core/Marker.h"
#include "core/VTLAlertManager.h"
#include "editor/ClickToMark.h"
#include "editor/DragableUI.h"
#include "editor/MarkerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Json.h"
#include "engine/ui/RectTransform.h"

namespace {

MarkerInfo InfoOf(const engine::GameObject& marker) {
    MarkerInfo info;
    if (const auto* shape = marker.GetComponent<Marker>()) info.markerType = shape->markerType;
    if (const auto* rect = marker.GetComponent<engine::RectTransform>()) {
        const engine::Vector2 size = rect->size();
        // Half the width is the radius, so a 24 wide marker gives 12. The full size is stored as
        // well, whatever the shape, and markerType tells MarkerManager which of the two to use.
        info.radius = size.x * 0.5f;
        info.squre = size;
        const engine::Vector3 local = marker.transform().localPosition();
        info.localPos = {local.x, local.y, 0};
        const engine::Vector2 anchored = rect->anchoredPosition();
        info.anchorPos = {anchored.x, anchored.y, 0};
    }
    return info;
}

}  // namespace

std::shared_ptr<MarkerModel> Saver::BuildRow() const {
    auto row = std::make_shared<MarkerModel>();
    // The list is created up front, so a picture without markers gets a row with an empty list,
    // not a null one.
    row->markerInfos = std::make_shared<MarkerInfoList>();
    const engine::GameObject* layer = parentOfMarker.get();
    if (!layer) return row;
    if (const auto* clicks = layer->GetComponent<ClickToMark>(); clicks && clicks->currentImage)
        row->imageId = clicks->currentImage->name;
    for (const auto& child : layer->children()) {
        if (DragableUI::CountedMarker(*child)) row->markerInfos->push_back(InfoOf(*child));
    }
    return row;
}

void Saver::Merge(std::vector<std::shared_ptr<MarkerModel>>& table, const std::shared_ptr<MarkerModel>& row) {
    for (const auto& existing : table) {
        if (existing && existing->imageId == row->imageId) {
            // The existing record is changed in place and its pointer stays in the table, so
            // others that share the record see the new markers as well.
            existing->CopyDataFrom(*row);
            engine::Log::Info("Found : " + existing->imageId);
            return;
        }
    }
    table.push_back(row);
    engine::Log::Info("Add new : " + row->imageId);
}

std::optional<std::string> Saver::Write(const std::vector<std::shared_ptr<MarkerModel>>& table) {
    const std::string path = CoreServices::DataFolderPath() + "/" + FILE_NAME;
    return engine::AtomicFile::Write(path, engine::Json::Serialize(table));
}

void Saver::Clicked_Save() {
    MarkerManager* manager = gameObject().GetComponent<MarkerManager>();
    if (!manager) return;
    Merge(manager->markerModelList, BuildRow());
    if (std::optional<std::string> error = Write(manager->markerModelList)) ReportFailedWrite(*error);
}

void Saver::ReportFailedWrite(const std::string& reason) const {
    const std::string message = std::string(FILE_NAME) + " was not saved: " + reason;
    engine::Log::Error(message);
    if (VTLAlertManager* alerts = VTLAlertManager::instance.get())
        alerts->ShowAlert(message, false, ALERT_TYPE::INFO_WITH_OK, nullptr, nullptr, nullptr, nullptr,
                          nullptr);
}
