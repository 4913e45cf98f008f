// The web client, bundle cache and requests, cloud storage and reachability flag of a run, as the
// picture-bundle loaders reach them: one per engine, made from the settings on first use (tests
// install their own), pumped by the engine every frame.
#pragma once

#include <memory>
#include <string>

namespace engine {
class BundleService;
class CloudStorage;
class Engine;
class Reachability;
class Settings;
class WebClient;
}  // namespace engine

struct BundlePlatformParts;

class BundlePlatform {
  public:
    // The bundle cache's folder; empty for "bundles" in the data folder.
    static constexpr const char* BUNDLE_CACHE_SETTING = "bundle-cache";
    // The largest bundle reply kept, in megabytes: a bigger one fails instead of filling memory.
    static constexpr const char* BUNDLE_LIMIT_SETTING = "bundle-limit-mb";
    // "on" shows the loading screen's developer lines; "off" (the default) leaves them out.
    static constexpr const char* DEBUG_TEXT_SETTING = "debug-text";
    // The cloud storage bucket and the base address its objects are served under (empty: the asset
    // host's "/storage/" folder).
    static constexpr const char* STORAGE_BUCKET_SETTING = "storage-bucket";
    static constexpr const char* STORAGE_HOST_SETTING = "storage-host";
    // The test web host's bundle folder of the bundle download service (empty: the asset host's
    // "/test/assetbundles/" folder), and the public page of the reachability probe (empty: the asset
    // host's root page).
    static constexpr const char* TEST_BUNDLE_HOST_SETTING = "test-bundle-host";
    static constexpr const char* REACHABILITY_PAGE_SETTING = "reachability-page";

    // Defines the keys above (those not defined yet); call it before the settings are loaded. The
    // certificate authority and the network mode are the core's settings.
    static void DefineSettings(engine::Settings& settings);

    static engine::WebClient& Web(engine::Engine& engine);
    static engine::BundleService& Bundles(engine::Engine& engine);
    static engine::CloudStorage& Storage(engine::Engine& engine);
    static engine::Reachability& Reachability(engine::Engine& engine);
    static bool IsNetworkReachable(engine::Engine& engine);

    // "https://" + the asset host, which the setting gives as "host:port" or as an https address.
    static std::string AssetHostAddress(engine::Engine& engine);
    static std::string TestBundleFolder(engine::Engine& engine);
    static std::string ReachabilityPage(engine::Engine& engine);

    // Replaces the engine's parts (tests: a host's authority, a temporary cache, a forced network);
    // an empty cache folder is the data folder's.
    static void Install(engine::Engine& engine, const std::string& caFile, const std::string& cacheFolder,
                        const std::string& networkMode);

  private:
    static BundlePlatformParts& Parts(engine::Engine& engine);
    // The setting's value, or the asset host's `folder` when it is empty.
    static std::string OrAssetHostFolder(engine::Engine& engine, const char* key, const char* folder);
};
