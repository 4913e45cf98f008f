// Fetches one picture bundle at a time: a legacy cached download from a test web host or from the
// cloud-storage bucket (its address kept in the preference store for offline starts), or a load of
// the bundle file packaged with the app. Nothing in the game uses it.
#pragma once

#include <memory>
#include <string>

#include "content/DoneTaskInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class BundleRequest;
}

class VTLBundleDownloadService : public engine::Component {
  public:
    static engine::Event<> onStartTask;
    static engine::Event<const DoneTaskInfo&> onCompleteTask;
    static engine::Event<float> onDownloadProgress;

    std::shared_ptr<engine::BundleRequest> download;
    std::shared_ptr<engine::BundleRequest> bundleLoadRequest;
    DownloadTaskInfo downloadTask;

    // The test web host's bundle folder + task.bundleName + ".hd", at version 1.
    engine::Routine StartDownloadTask(DownloadTaskInfo task);
    // Online: fetches the bucket's download address, keeps it under the bundle's name and downloads
    // it (a failed address fetch ends without a report); offline: downloads the kept address.
    void DownloadFromFireBase(const DownloadTaskInfo& task);
    engine::Routine DownloadFromFireBaseWithUrl(std::string url);
    // The packaged bundle file; one that does not load is logged and never reported.
    engine::Routine StartLoadFromLocal(DownloadTaskInfo task);
    static std::string GetStreamingAssetsPath();

  protected:
    void Update() override;

  private:
    // Downloads `url` at version 1 and reports it as `task`'s result.
    engine::Routine DownloadAndReport(std::string url, DownloadTaskInfo task);
};
