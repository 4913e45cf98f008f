// One picture-bundle download task: the address to fetch and the name its result is filed under.
#pragma once

#include <string>

class DownloadTaskInfo {
  public:
    DownloadTaskInfo() = default;
    DownloadTaskInfo(int taskId, std::string bundleName, int version, std::string description)
        : taskId(taskId),
          bundleName(std::move(bundleName)),
          description(std::move(description)),
          version(version) {}

    int taskId = 0;
    std::string bundleName;
    std::string description;
    std::string url;
    int version = 0;
};
