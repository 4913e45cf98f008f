// Works through a list of bundle files packaged with the app, one helper per task, and shows their
// progress; a file that does not load stops the list there. Nothing in the game uses it.
#pragma once

#include "content/TaskListLoader.h"
#include "content/VTLStreamingLoaderHelper.h"

class VTLStreamingLoader : public TaskListLoader<VTLStreamingLoaderHelper> {
  public:
    static engine::Event<const DoneTaskTable&> DoneLoadFromStreaming;

  protected:
    void OnTasksStarting() override {
        if (textDescription) textDescription->SetText("Loading...");
    }
    void StartHelper(const DownloadTaskInfo& task) override;
    void RaiseDone(const DoneTaskTable& done) override { DoneLoadFromStreaming.Raise(done); }
};
