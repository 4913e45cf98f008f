/*
 * Checks how a bundle name becomes a download address, and how that address is remembered.
 * CheckUpdate asks for the address over the network and writes it to the preferences;
 * CheckOldUrlFromPreferences reads it back and accepts it only if the cache also holds the bundle
 * at that address in the task's version. Both answer with a success flag and a response whose
 * errorCode names the reason for a failure. The local host stands in for the storage bucket.
 */
#include "content/VTLFireBaseUrlProvider.h"

#include <gtest/gtest.h>

#include "content/BundlePlatform.h"
#include "core/CoreServices.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "tests/content/bundles/LoaderWorld.h"

namespace {

// Where the local host keeps the bucket's production bundles.
constexpr const char* kStorageFolder = "uploads/assetbundles/android/version1.0.0/";

DownloadTaskInfo Task(const std::string& bundleName, int version = 1) {
    return DownloadTaskInfo(1, bundleName, version, "Loading assets...");
}

// The answered flag tells a refusal, where ok is false, from a callback that never ran.
struct Answer {
    bool answered = false;
    bool ok = false;
    VTLUrlUpdateResponse response;
};

Answer CheckUpdate(LoaderWorld& world, const DownloadTaskInfo& task) {
    Answer answer;
    VTLFireBaseUrlProvider::CheckUpdate(task, [&answer](bool ok, const VTLUrlUpdateResponse& response) {
        answer = {true, ok, response};
    });
    // The result of StepUntil is not needed here: if time runs out, answered stays false and the
    // caller's assertion reports it.
    world.StepUntil([&] { return answer.answered; });
    return answer;
}

TEST(VTLFireBaseUrlProvider, AnOldAddressIsFoundOnlyWhenStoredAndCached) {
    LoaderWorld world;
    auto [neverStored, noAddress] = VTLFireBaseUrlProvider::CheckOldUrlFromPreferences(Task("images"));
    EXPECT_FALSE(neverStored);
    EXPECT_EQ(noAddress.errorCode, VTLResponse::OLD_URL_NOT_EXIST_CODE);
    EXPECT_EQ(noAddress.message, VTLResponse::OLD_URL_NOT_EXIST_MSG);

    const std::string url = world.host.Url("/storage/images.hd");
    // The key is the bundle name followed directly by the release folder's name, with nothing
    // between them.
    CoreServices::Preferences(world.engine).SetString("imagesversion1.0.0", url);
    auto [uncached, oldCache] = VTLFireBaseUrlProvider::CheckOldUrlFromPreferences(Task("images"));
    EXPECT_FALSE(uncached);
    EXPECT_EQ(oldCache.errorCode, VTLResponse::OLD_CACHE_NOT_EXIST_CODE);
    EXPECT_EQ(oldCache.message, "Old cache not existed");
    // The stored address is returned even on this failure, so the caller can see where the missing
    // bundle would have come from.
    EXPECT_EQ(oldCache.url, url);
    EXPECT_FALSE(oldCache.cached);

    // The cache entry is filed under address and version together. It is stored as version 3, so
    // the task with version 3 finds it and the one with version 2 does not, though both read the
    // same address.
    BundlePlatform::Bundles(world.engine)
        .cache()
        .Store(url, engine::VersionKey::FromInteger(3), PictureBundle({"a"}));
    auto [cached, found] = VTLFireBaseUrlProvider::CheckOldUrlFromPreferences(Task("images", 3));
    EXPECT_TRUE(cached);
    EXPECT_EQ(found.errorCode, 0);
    EXPECT_EQ(found.url, url);
    EXPECT_TRUE(found.cached);
    EXPECT_FALSE(VTLFireBaseUrlProvider::CheckOldUrlFromPreferences(Task("images", 2)).first);
}

TEST(VTLFireBaseUrlProvider, CheckUpdateFetchesTheAddressAndStoresIt) {
    LoaderWorld world;
    world.host.Serve(std::string(kStorageFolder) + "images.hd", PictureBundle({"spot031a"}));
    const Answer fresh = CheckUpdate(world, Task("images"));
    ASSERT_TRUE(fresh.answered);
    EXPECT_TRUE(fresh.ok);
    EXPECT_EQ(fresh.response.url, world.host.Url("/" + std::string(kStorageFolder) + "images.hd"));
    EXPECT_FALSE(fresh.response.cached);
    // This is the same key that CheckOldUrlFromPreferences reads, so a successful check is what
    // makes a later lookup of the old address possible.
    EXPECT_EQ(CoreServices::Preferences(world.engine).GetString("imagesversion1.0.0"), fresh.response.url);
    EXPECT_TRUE(engine::Log::Contains("images version : 1 status cached: False"));
    EXPECT_TRUE(engine::Log::Contains("That's ok but need to download"));

    BundlePlatform::Bundles(world.engine)
        .cache()
        .Store(fresh.response.url, engine::VersionKey::FromInteger(1), PictureBundle({"spot031a"}));
    // The flag ok is true in both checks, as the address was found each time. Only cached tells
    // whether a download is still needed: false at first, true once version 1 lies in the cache at
    // that address.
    const Answer cached = CheckUpdate(world, Task("images"));
    EXPECT_TRUE(cached.ok);
    EXPECT_TRUE(cached.response.cached);
}

TEST(VTLFireBaseUrlProvider, CheckUpdateAnswersOfflineAndMissingWithTheirCodes) {
    LoaderWorld world;
    const Answer missing = CheckUpdate(world, Task("firstload"));
    ASSERT_TRUE(missing.answered);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.response.errorCode, VTLResponse::FAIL_GETTING_URL_CODE);
    EXPECT_EQ(missing.response.message, "Fail getting url");
    // A failed request must leave no address behind, or a later lookup would take it for a good
    // one.
    EXPECT_FALSE(CoreServices::Preferences(world.engine).HasKey("firstloadversion1.0.0"));

    world.SetOnline(false);
    Answer offline;
    // Called directly and not through the helper above, which steps the world and would hide
    // whether the answer came within the call itself.
    VTLFireBaseUrlProvider::CheckUpdate(Task("firstload"),
                                        [&offline](bool ok, const VTLUrlUpdateResponse& response) {
                                            offline = {true, ok, response};
                                        });
    ASSERT_TRUE(offline.answered) << "offline answers at once";
    EXPECT_FALSE(offline.ok);
    EXPECT_EQ(offline.response.errorCode, VTLResponse::NO_INTERNET_CODE);
    EXPECT_EQ(offline.response.message, "NO INTERNET");
}

TEST(VTLFireBaseUrlProvider, ReferencesStayInsideTheBucketFolders) {
    LoaderWorld world;
    auto reference = VTLFireBaseUrlProvider::GetDownloadRefWithBundleName("images");
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->path(), "/AssetBundles/Production/Android/version1.0.0/images.hd");
    EXPECT_TRUE(engine::Log::Contains("----------End request to firebase"));
    EXPECT_EQ(VTLFireBaseUrlProvider::GetDownloadRefWithFileName("AssetVersion.json")->path(),
              "/AssetBundles/Production/Android/version1.0.0/AssetVersion.json");
    EXPECT_EQ(VTLFireBaseUrlProvider::GetDownloadUrlWithBundleName("images"),
              "/AssetBundles/Production/iOS/images.hd");

    // The references made above logged the same closing line, so the capture is emptied first;
    // otherwise the check for its absence would find the old one.
    engine::Log::ClearCapture();
    // Three steps up from the version folder would end in /AssetBundles/, outside the release's
    // own folder, so no reference is given.
    EXPECT_FALSE(VTLFireBaseUrlProvider::GetDownloadRefWithBundleName("../../../secrets"));
    EXPECT_FALSE(engine::Log::Contains("----------End request to firebase"));
    bool logged = false;
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a test for the prefix.
    for (const auto& line : engine::Log::Captured()) logged |= line.text.rfind("Error appear : ", 0) == 0;
    EXPECT_TRUE(logged);
}

}  // namespace
