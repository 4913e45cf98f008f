// One row of the marker table "FileRef/marker": the difference markers of one picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MarkerInfo.h"
#include "engine/io/JsonRecord.h"

using MarkerInfoList = std::vector<MarkerInfo>;

class MarkerModel {
  public:
    // Equal to the imgNameRef of the picture's catalogue row.
    std::string imageId;
    // Shared, so that a row can take over another row's markers without copying them; none when
    // the table's row has no "markerInfos".
    std::shared_ptr<MarkerInfoList> markerInfos;

    // Takes `model`'s marker list itself (not a copy) and keeps this row's imageId.
    void CopyDataFrom(const MarkerModel& model);
};
SW_JSON_RECORD(MarkerModel, imageId, markerInfos)
