// A finished download task with the bundle it brought (none after a failed legacy download), and
// the done-task table: bundle name to result, shared by the loaders that hand it on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/DownloadTaskInfo.h"

namespace engine {
class ContentBundle;
}

class DoneTaskInfo {
  public:
    DoneTaskInfo(DownloadTaskInfo downloadTaskInfo, std::shared_ptr<engine::ContentBundle> bundle)
        : downloadTaskInfo(std::move(downloadTaskInfo)), bundle(std::move(bundle)) {}

    DownloadTaskInfo downloadTaskInfo;
    std::shared_ptr<engine::ContentBundle> bundle;
};

using DoneTaskTable = std::map<std::string, std::shared_ptr<DoneTaskInfo>>;
