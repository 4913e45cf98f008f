// Works through a list of legacy cached downloads of caller-supplied addresses, one helper per task
// that runs its own download and handles application pauses, and shows their progress; a failed
// download is filed with no bundle. Nothing in the game uses it.
#pragma once

#include "content/TaskListLoader.h"
#include "content/VTLFirebaseLoaderHelper.h"

class VTLFirebaseLoader : public TaskListLoader<VTLFirebaseLoaderHelper> {
  public:
    static engine::Event<const DoneTaskTable&> DoneLoadFromFirebase;

  protected:
    void StartHelper(const DownloadTaskInfo& task) override;
    void RaiseDone(const DoneTaskTable& done) override { DoneLoadFromFirebase.Raise(done); }
};
