/*
 * Builds one set of download parts per engine and hands out references to its members. The
 * accessors go through Parts, which finds the installed set or, on first use, defines the settings
 * and calls Install; Install can also be called directly with another certificate file, cache
 * folder and network mode. The cache, size limit, bucket and network choices are read when the set
 * is built, while the address helpers read their settings at each call. The engine owns the set as
 * a service, and the set keeps its bundle and storage systems registered with that engine for as
 * long as it lives.
 */
#include "content/BundlePlatform.h"

#include <algorithm>

#include "core/CoreServices.h"
#include "core/GameWebClient.h"
#include "engine/bundle/BundleService.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "engine/net/CloudStorage.h"
#include "engine/net/WebClient.h"
#include "engine/platform/EngineService.h"

// Everything a download needs, in the order it must be built; the engine pumps the client first,
// so that a finished download is taken up by the bundle requests in the same frame.
struct BundlePlatformParts {
    BundlePlatformParts(engine::Engine& engine, const std::string& caFile, engine::WebClientOptions options,
                        std::filesystem::path cacheFolder, uint64_t maxBundleBytes,
                        std::map<std::string, std::string> buckets, engine::NetworkMode mode,
                        std::vector<std::string> hosts)
        : engine_(engine),
          web(engine, caFile, std::move(options)),
          cache(std::move(cacheFolder)),
          bundles(web, cache, maxBundleBytes),
          storage(web, std::move(buckets)),
          reachability(mode, std::move(hosts)) {
        // Registered only in the body, when every member is built, so the engine is never given a
        // half-made system.
        engine_.AddSystem(bundles);
        engine_.AddSystem(storage);
        engine::CloudStorage::SetDefaultInstance(&storage);
    }
    // The body runs before the members are destroyed, so the engine lets go of both systems while
    // they still exist; they leave in the reverse order of their registration.
    ~BundlePlatformParts() {
        engine_.RemoveSystem(storage);
        engine_.RemoveSystem(bundles);
    }
    // A copy would skip the registration above, yet its destructor would still remove systems it
    // had never added.
    BundlePlatformParts(const BundlePlatformParts&) = delete;
    BundlePlatformParts& operator=(const BundlePlatformParts&) = delete;

    // Members are built in this order and destroyed in reverse, whatever the initialiser list
    // says: web and cache must stay above bundles, and web above storage, because those two are
    // constructed from them.
    engine::Engine& engine_;
    GameWebClient web;
    engine::BundleCache cache;
    engine::BundleService bundles;
    engine::CloudStorage storage;
    engine::Reachability reachability;
};

namespace {

using engine::Settings;
using engine::SettingType;

constexpr const char* kDefaultBundleLimitMegabytes = "256";

// Empty means the asset host's own folder.
engine::SettingCheck EmptyOrHttpsAddress() {
    // The https check is made once and kept inside the lambda. An empty result means that the
    // value is accepted, which is how an empty setting passes without reaching that check.
    return [https = Settings::HttpsAddress(false)](const std::string& value) {
        return value.empty() ? std::string() : https(value);
    };
}

}  // namespace

// The keys are defined as one group, so the methods below test a single key and then call this for
// all of them.
void BundlePlatform::DefineSettings(Settings& settings) {
    settings.DefineOnce(BUNDLE_CACHE_SETTING, "",
                        "the bundle cache's folder (empty: \"bundles\" in the data folder)",
                        SettingType::Text);
    settings.DefineOnce(BUNDLE_LIMIT_SETTING, kDefaultBundleLimitMegabytes,
                        "the largest picture bundle a download may bring, in megabytes",
                        SettingType::WholeNumber, Settings::PositiveNumber());
    settings.DefineOnce(DEBUG_TEXT_SETTING, "off", "on shows the loading screen's developer lines",
                        SettingType::Text, Settings::OneOf({"off", "on"}));
    settings.DefineOnce(STORAGE_BUCKET_SETTING, "spotwell-pictures",
                        "the cloud storage bucket of the pictures", SettingType::Text);
    settings.DefineOnce(STORAGE_HOST_SETTING, "",
                        "the cloud storage objects' base address (empty: the asset host's /storage/)",
                        SettingType::Text, EmptyOrHttpsAddress());
    settings.DefineOnce(TEST_BUNDLE_HOST_SETTING, "",
                        "the test web host's bundle folder (empty: the asset host's /test/assetbundles/)",
                        SettingType::Text, EmptyOrHttpsAddress());
    settings.DefineOnce(REACHABILITY_PAGE_SETTING, "",
                        "the reachability probe's page (empty: the asset host's root page)",
                        SettingType::Text, EmptyOrHttpsAddress());
}

// Works out the folder, the bucket address and the size limit first, then hands the finished set
// to the engine; from then on Parts finds this set and no longer builds one from the settings.
void BundlePlatform::Install(engine::Engine& engine, const std::string& caFile,
                             const std::string& cacheFolder, const std::string& networkMode) {
    engine::Settings& settings = CoreServices::Settings(engine);
    engine::WebClientOptions options;
    options.fileRoots = {SPOTWELL_CONTENT_DIR};
    // The cache belongs to the player's data folder like the save file, so that a run with its own
    // data folder (--data-dir) also has its own cache.
    std::filesystem::path folder = cacheFolder.empty() ? CoreServices::DataFolder(engine).Root() / "bundles"
                                                       : std::filesystem::path(cacheFolder);
    // A single entry, from the bucket's name to the base address of its objects; with the default
    // settings that is "spotwell-pictures" and the asset host's /storage/ folder.
    std::map<std::string, std::string> buckets{
        {settings.Get(STORAGE_BUCKET_SETTING), OrAssetHostFolder(engine, STORAGE_HOST_SETTING, "/storage/")}};
    std::vector<std::string> hosts{settings.Get(CoreServices::ASSET_HOST_SETTING)};
    if (!settings.IsDefined(BUNDLE_LIMIT_SETTING)) DefineSettings(settings);
    // Megabytes to bytes: 256 << 20 is 268435456. The floor of 1 keeps a negative number from
    // turning into a huge unsigned limit, and the cast comes before the shift so that 4096 or more
    // megabytes do not overflow 32 bits.
    const uint64_t maxBundleBytes = static_cast<uint64_t>(std::max(1, settings.GetInt(BUNDLE_LIMIT_SETTING)))
                                    << 20;
    engine::InstallService(
        engine, "BundlePlatform",
        std::make_unique<BundlePlatformParts>(engine, caFile, options, folder, maxBundleBytes, buckets,
                                              engine::Reachability::ModeFromText(networkMode), hosts));
}

// Returns the installed set or builds it on the first call. Changing the cache, limit, bucket or
// network settings after that does not touch a set that already exists.
BundlePlatformParts& BundlePlatform::Parts(engine::Engine& engine) {
    if (auto* installed = engine::FindService<BundlePlatformParts>(engine)) return *installed;
    engine::Settings& settings = CoreServices::Settings(engine);
    if (!settings.IsDefined(BUNDLE_CACHE_SETTING)) DefineSettings(settings);
    Install(engine, GameWebClient::CaFile(engine), settings.Get(BUNDLE_CACHE_SETTING),
            settings.Get(CoreServices::NETWORK_SETTING));
    return *engine::FindService<BundlePlatformParts>(engine);
}

// Any of these accessors may be the first call and then builds the whole set, not just the part
// asked for. A reference taken before a new Install belongs to the set that was replaced, so fetch
// it again afterwards.
engine::WebClient& BundlePlatform::Web(engine::Engine& engine) { return Parts(engine).web; }
engine::BundleService& BundlePlatform::Bundles(engine::Engine& engine) { return Parts(engine).bundles; }
engine::CloudStorage& BundlePlatform::Storage(engine::Engine& engine) { return Parts(engine).storage; }
// Inside this class the plain name Reachability means this method, so the type needs its engine::
// prefix.
engine::Reachability& BundlePlatform::Reachability(engine::Engine& engine) {
    return Parts(engine).reachability;
}
bool BundlePlatform::IsNetworkReachable(engine::Engine& engine) { return Reachability(engine).IsReachable(); }

// Brings both spellings of the host to one form without a trailing slash: "host:8443/" loses its
// slash and gains the scheme, and a value that already has the scheme does not get it twice. The
// folders appended by callers start with a slash, so the joined address has exactly one there.
std::string BundlePlatform::AssetHostAddress(engine::Engine& engine) {
    std::string host = CoreServices::Settings(engine).Get(CoreServices::ASSET_HOST_SETTING);
    constexpr std::string_view scheme = "https://";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (host.rfind(scheme, 0) == 0) host.erase(0, scheme.size());
    while (!host.empty() && host.back() == '/') host.pop_back();
    return "https://" + host;
}

// A value that is set comes back unchanged, with no slash added or removed; only the fallback is
// assembled from the asset host and the folder.
std::string BundlePlatform::OrAssetHostFolder(engine::Engine& engine, const char* key, const char* folder) {
    engine::Settings& settings = CoreServices::Settings(engine);
    if (!settings.IsDefined(key)) DefineSettings(settings);
    std::string value = settings.Get(key);
    return value.empty() ? AssetHostAddress(engine) + folder : value;
}

std::string BundlePlatform::TestBundleFolder(engine::Engine& engine) {
    return OrAssetHostFolder(engine, TEST_BUNDLE_HOST_SETTING, "/test/assetbundles/");
}

std::string BundlePlatform::ReachabilityPage(engine::Engine& engine) {
    return OrAssetHostFolder(engine, REACHABILITY_PAGE_SETTING, "/");
}
