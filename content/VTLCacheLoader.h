// Works through a list of legacy cached downloads (each task's address at its integer version), one
// helper per task; a failed download is filed with no bundle and the next task starts. Nothing in
// the game uses it.
#pragma once

#include "content/TaskListLoader.h"
#include "content/VTLCacheLoaderHelper.h"

class VTLCacheLoader : public TaskListLoader<VTLCacheLoaderHelper> {
  public:
    static engine::Event<const DoneTaskTable&> DoneLoadFromCache;

  protected:
    bool ShowsProgressFromTheStart() const override { return false; }
    void StartHelper(const DownloadTaskInfo& task) override;
    void RaiseDone(const DoneTaskTable& done) override { DoneLoadFromCache.Raise(done); }
};
