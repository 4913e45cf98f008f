// The loading scene's start-up: keeps the screen awake, builds the service container, loads the
// level tables, runs the version migration and maps the saved records onto the catalogue.
#pragma once

#include "content/DoneTaskInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class VTLLoadingController : public engine::Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void OnDownloadCompleteAllTasks(const DoneTaskTable& tasks);
    engine::HandlerId downloadCompleteHandler_ = 0;
};
