// The marker editor's save: files the markers placed on the bottom copy as the shown picture's row of
// the working marker table, then writes the whole table as "marker.json" in the private data folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MarkerModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class Saver : public engine::Component {
  public:
    static constexpr const char* FILE_NAME = "marker.json";

    // The marker layer whose markers are saved: the bottom copy's, which carries ClickToMark.
    engine::Ref<engine::GameObject> parentOfMarker;

    // The working table holds the shown picture's new row; "marker.json" holds the whole table.
    // A failed write is logged and shown in an alert; the table keeps the new row.
    void Clicked_Save();

    // The row of the markers now placed under parentOfMarker.
    std::shared_ptr<MarkerModel> BuildRow() const;
    // Puts `row` into `table`: in place of the first row of its imageId, else at the end.
    static void Merge(std::vector<std::shared_ptr<MarkerModel>>& table,
                      const std::shared_ptr<MarkerModel>& row);
    // Writes the table crash-safely; none on success, else the reason.
    static std::optional<std::string> Write(const std::vector<std::shared_ptr<MarkerModel>>& table);

  private:
    void ReportFailedWrite(const std::string& reason) const;
};
