// Turns a bundle name into a cloud-storage reference and fetches its download address, keeping
// the last address of each bundle in the preference store. Nothing in the game calls it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/DownloadTaskInfo.h"
#include "content/VTLUrlUpdateResponse.h"
#include "engine/net/CloudStorage.h"

class VTLFireBaseUrlProvider {
  public:
    // The bucket's folder of this app version's bundles.
    static constexpr const char* BUNDLE_FOLDER = "/AssetBundles/Production/Android/version1.0.0/";
    // What the preference key of a bundle's stored address ends with.
    static constexpr const char* OLD_URL_KEY_SUFFIX = "version1.0.0";

    // "gs://<bucket>" + BUNDLE_FOLDER + bundleName + ".hd"; none (logged) when there is no such reference.
    static std::optional<engine::StorageReference> GetDownloadRefWithBundleName(
        const std::string& bundleName);
    // The same folder + fileName as given.
    static std::optional<engine::StorageReference> GetDownloadRefWithFileName(const std::string& fileName);
    // The path inside the bucket of the bundle in the "iOS" folder (not a download address); empty
    // when there is no such reference.
    static std::string GetDownloadUrlWithBundleName(const std::string& bundleName);
    // The stored address of the task's bundle, and whether the bundle cache holds it at the task's
    // integer version.
    static std::pair<bool, VTLUrlUpdateResponse> CheckOldUrlFromPreferences(
        const DownloadTaskInfo& downloadTask);
    // Fetches the bundle's download address and answers on the main thread whether the cache holds it.
    static void CheckUpdate(const DownloadTaskInfo& downloadTask,
                            std::function<void(bool, const VTLUrlUpdateResponse&)> callBack);
};
