#include "engine/net/CloudStorage.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/HostProcess.h"

namespace engine {
namespace {

class CloudStorageTest : public ::testing::Test {
  protected:
    // Options() is called while the fixture is still being built, which works because it reads
    // only `host_`, already constructed. The map ties the bucket name to the base address its
    // objects are fetched from.
    CloudStorageTest() : client_(Options()), storage_(client_, {{"spotwell-test", host_.Url("/storage/")}}) {
        Log::SetEcho(false);
        // The host keeps the production bundles where the game downloads them, other objects under storage/.
        host_.Serve("uploads/assetbundles/android/version1.0.0/images.hd", test::ToBytes("bundle"));
        host_.Serve("storage/Pictures/a b.png", test::ToBytes("picture"));
    }
    WebClientOptions Options() const {
        WebClientOptions options;
        options.extraCaFile = host_.caFile();
        return options;
    }
    // The deadline turns a hang into a failure. ASSERT_TRUE leaves only this function, so the
    // calling test carries on after a timeout.
    void Await(const std::shared_ptr<StorageTask>& task) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task->IsDone() && std::chrono::steady_clock::now() < deadline) {
            client_.WaitAndPump(10);
            storage_.BeginFrame();
        }
        ASSERT_TRUE(task->IsDone());
    }

    // The order of these members matters: the client needs the host's CA file, and the storage
    // needs the client and the host's port. Destruction runs the other way, so the host goes last.
    test::HostProcess host_;
    WebClient client_;
    CloudStorage storage_;
};

TEST_F(CloudStorageTest, ReferencesAndChildrenHaveBucketPaths) {
    std::string error;
    auto root = storage_.GetReferenceFromUrl("gs://spotwell-test/AssetBundles/Production/iOS", error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->bucket(), "spotwell-test");
    EXPECT_EQ(root->path(), "/AssetBundles/Production/iOS");
    EXPECT_EQ(root->Child("images.hd")->path(), "/AssetBundles/Production/iOS/images.hd");
    // Leading, doubled and trailing slashes are dropped, so "/a//b/" adds just "/a/b" to the
    // parent's path.
    EXPECT_EQ(root->Child("/a//b/")->path(), "/AssetBundles/Production/iOS/a/b");
    // A child that would climb with ".." gives null instead of a path.
    EXPECT_FALSE(root->Child("../secret"));

    // One address each for a wrong scheme, an unknown bucket and a path with "..".
    for (const char* bad :
         {"https://spotwell-test/a", "gs://other-bucket/a", "gs://spotwell-test/a/../../b"}) {
        EXPECT_FALSE(storage_.GetReferenceFromUrl(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(CloudStorageTest, FetchesTheDownloadAddressOfAnObjectThatExists) {
    struct Case {
        const char* object;
        std::string address;  // empty: no such object
    };
    // Production bundles map to lower-case folders under /uploads/, and other objects keep their
    // path under /storage/ with the space written as %20. The last two cases cover a missing
    // object on each of these routes.
    const Case cases[] = {
        {"gs://spotwell-test/AssetBundles/Production/Android/version1.0.0/images.hd",
         host_.Url("/uploads/assetbundles/android/version1.0.0/images.hd")},
        {"gs://spotwell-test/Pictures/a b.png", host_.Url("/storage/Pictures/a%20b.png")},
        {"gs://spotwell-test/AssetBundles/Production/Android/version1.0.0/firstload.hd", ""},
        {"gs://spotwell-test/AssetBundles/none.hd", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto task = storage_.GetReferenceFromUrl(c.object, error)->GetDownloadUrlAsync();
        int continued = 0;
        // IsCompleted() adds 0 or 1, so a final value of 1 means the continuation saw a completed
        // task exactly once, for a missing object as well as for a found one.
        task->ContinueWithOnMainThread([&](const StorageTask& done) { continued += done.IsCompleted(); });
        EXPECT_EQ(continued, 0) << "answers come from the frame, not from inside the call";
        Await(task);
        EXPECT_EQ(continued, 1) << c.object;
        if (c.address.empty()) {
            EXPECT_TRUE(task->IsFaulted()) << c.object;
            EXPECT_NE(task->error().find("404"), std::string::npos) << task->error();
        } else {
            EXPECT_FALSE(task->IsFaulted()) << c.object << ": " << task->error();
            EXPECT_EQ(task->Result(), c.address);
        }
    }
}

TEST_F(CloudStorageTest, ACanceledFetchAnswersCanceled) {
    std::string error;
    auto task = storage_.GetReferenceFromUrl("gs://spotwell-test/x", error)->GetDownloadUrlAsync();
    bool canceled = false;
    task->ContinueWithOnMainThread([&](const StorageTask& t) { canceled = t.IsCanceled(); });
    // There is no Await here: Cancel itself runs the continuation before it returns, and a
    // cancelled task does not count as faulted.
    task->Cancel();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(task->IsFaulted());
}

// The fixture's own storage exists already, so the null at the start shows that constructing one
// does not make it the default. Leaving the block shows that the destructor withdraws the instance
// that was set.
TEST_F(CloudStorageTest, TheDefaultInstanceIsTheOneSet) {
    EXPECT_EQ(CloudStorage::DefaultInstance(), nullptr);
    {
        CloudStorage other(client_, {});
        CloudStorage::SetDefaultInstance(&other);
        EXPECT_EQ(CloudStorage::DefaultInstance(), &other);
    }
    EXPECT_EQ(CloudStorage::DefaultInstance(), nullptr) << "a destroyed default is none";
}

}  // namespace
}  // namespace engine
