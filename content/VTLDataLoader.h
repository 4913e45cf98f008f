// Reads the level catalogue "FileRef/imageref", the marker table "FileRef/marker" and the saved
// level records of "data.json".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MarkerModel.h"
#include "core/SaveLoadControl.h"
#include "core/VTLImageRef.h"
#include "core/VTLLevelModel.h"

class VTLDataLoader {
  public:
    static constexpr const char* IMAGE_REF_RESOURCE = "FileRef/imageref";
    static constexpr const char* MARKER_RESOURCE = "FileRef/marker";

    VTLDataLoader();

    // Each in file order; a missing or unreadable table gives no rows (logged).
    std::vector<VTLImageRef> LoadImageRefs() const;
    std::vector<std::shared_ptr<MarkerModel>> LoadMarkers() const;
    // The saved records in file order; none when there is no save. A save that is not a JSON array
    // of records is moved aside (logged) and gives none, so the player starts from fresh records
    // and the damaged file is kept; the registered data model is told (NoteDamagedSave).
    VTLLevelModelList LoadLevelModels();
    std::vector<std::string> LoadImageNames() const;

  private:
    Vantrel::Common::SaveLoadControl saveLoadControl;
};
