/*
 * Runs the bundle service against a real host process and checks where each bundle came from,
 * which error a failure gives and what ends up in the cache. A test places files on the host,
 * starts a request and calls Await, which pumps the web client and advances the service until the
 * request is done. The host, client, cache and service are members built in that order, each from
 * the earlier ones it needs. Derived fixtures pass flags to the host to make it cut replies short
 * or send too much. Stores may finish after the request does, so tests that read the stored file
 * call AwaitStores first.
 */
#include "engine/bundle/BundleService.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"
#include "tests/engine/bundle/BundleFixtures.h"
#include "tests/engine/net/HostProcess.h"

namespace engine {
namespace {

using test::Bytes;
using test::HostProcess;

const VersionKey kOne = VersionKey::FromText("1");

// One host and cache per test; the client trusts the host's authority.
class BundleServiceTest : public ::testing::Test {
  protected:
    // Options() reads the host's CA file, so host_ must already be built when client_ is. Members
    // are built in the order they are declared, so moving the fields below would break this.
    explicit BundleServiceTest(std::vector<std::string> hostFlags = {})
        : host_(std::move(hostFlags)),
          client_(Options()),
          cache_(temp_.Path() / "cache"),
          service_(client_, cache_) {
        Log::SetEcho(false);
        Log::ClearCapture();
    }

    WebClientOptions Options() const {
        WebClientOptions options;
        options.extraCaFile = host_.caFile();
        return options;
    }

    // A guard against a hung test, not a speed goal.
    void Await(const std::shared_ptr<BundleRequest>& request) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
            // Each round lets the client take in replies first and then has the service act on
            // them.
            client_.WaitAndPump(5);
            service_.Advance();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A request that is still open after 30 s fails here and names its address.
        ASSERT_TRUE(request->IsDone()) << request->url();
    }

    // Must name the same path as Serve, which leaves out the leading slash.
    std::string url(const std::string& file) const {
        return host_.Url("/uploads/assetbundles/android/version1.0.1/" + file);
    }
    void Serve(const std::string& file, const Bytes& bytes) {
        host_.Serve("uploads/assetbundles/android/version1.0.1/" + file, bytes);
    }

    test::TempFolder temp_;
    HostProcess host_;
    WebClient client_;
    BundleCache cache_;
    BundleService service_;
};

TEST_F(BundleServiceTest, DownloadsStoresAndThenServesFromTheCacheOffline) {
    Serve("firstload.hd", test::MakeBundle({{"spot001a"}, {"spot001b"}}));
    // A checksum of 0 turns the comparison off; the test with 12345 further down shows the other
    // case.
    auto first = service_.GetCached(url("firstload.hd"), kOne, 0);
    Await(first);
    ASSERT_EQ(first->result(), WebResult::Success) << first->error();
    EXPECT_FALSE(first->servedFromCache());
    EXPECT_TRUE(first->bundle()->LoadSprite("spot001a"));
    EXPECT_TRUE(cache_.IsCached(url("firstload.hd"), kOne));
    EXPECT_TRUE(cache_.IsCached(url("firstload.hd"), VersionKey::FromInteger(1)))
        << "\"1\" and 1 are one key";
    // Once stored, the downloaded bundle reads its pictures from the cache file, not from memory.
    cache_.AwaitStores();
    EXPECT_TRUE(first->bundle()->readsFromFile());
    EXPECT_TRUE(first->bundle()->LoadSprite("spot001b"));

    // The address is built while the host still runs. After the stop, the second request can
    // succeed only from the cache.
    const std::string address = url("firstload.hd");
    host_.Stop();
    // The older call takes a plain integer version, and 1 finds the entry that was stored under
    // the text "1".
    auto again = service_.LoadFromCacheOrDownload(address, 1);
    Await(again);
    EXPECT_EQ(again->result(), WebResult::Success) << again->error();
    EXPECT_TRUE(again->servedFromCache());
    EXPECT_EQ(again->bundle()->assets().size(), 2u);
    // Finished requests must leave the service's active list.
    EXPECT_EQ(service_.activeCount(), 0u);
}

TEST_F(BundleServiceTest, ADamagedCacheEntryIsDroppedAndFetchedAgain) {
    const Bytes bundle = test::MakeBundle({{"spot001a"}});
    Serve("firstload.hd", bundle);
    // Puts the first 100 bytes of a good bundle where the cache looks for this entry. It will not
    // open as an archive, so the service has to drop it and download.
    test::WriteBytes(cache_.EntryPath(url("firstload.hd"), kOne),
                     Bytes(bundle.begin(), bundle.begin() + 100));

    auto request = service_.GetCached(url("firstload.hd"), kOne);
    Await(request);
    EXPECT_EQ(request->result(), WebResult::Success) << request->error();
    EXPECT_FALSE(request->servedFromCache());
    EXPECT_TRUE(Log::Contains("is damaged"));
    cache_.AwaitStores();
    // The complete download has taken the place of the cut entry.
    EXPECT_EQ(test::ReadBytes(cache_.EntryPath(url("firstload.hd"), kOne)), bundle);
}

TEST_F(BundleServiceTest, FailuresGiveNoBundleAndStoreNothing) {
    Bytes corrupt = test::MakeBundle({{"spot001a", 32, 32}});
    // Flips every bit of the middle byte, which falls inside the stored picture. The headers stay
    // readable, so the fault shows up as a damaged entry.
    corrupt[corrupt.size() / 2] ^= 0xff;
    Serve("corrupt.hd", corrupt);
    Serve("text.hd", test::ToBytes("<html>not a bundle</html>"));

    // The error is only a part of the expected message, looked up with find().
    struct Case {
        std::string file;
        WebResult result;
        std::string error;
    };
    // One failure for each stage: the host has no such file, the archive opens but an entry does
    // not match its checksum, and the reply is no archive at all.
    for (const Case& c :
         std::vector<Case>{{"missing.hd", WebResult::ProtocolError, "HTTP/1.1 404 Not Found"},
                           {"corrupt.hd", WebResult::DataProcessingError, "Damaged entry"},
                           {"text.hd", WebResult::DataProcessingError, "Not a zip archive"}}) {
        auto request = service_.GetCached(url(c.file), kOne);
        Await(request);
        EXPECT_EQ(request->result(), c.result) << c.file;
        EXPECT_NE(request->error().find(c.error), std::string::npos) << c.file << ": " << request->error();
        EXPECT_FALSE(request->bundle()) << c.file;
        EXPECT_EQ(request->progress(), 0.0f) << c.file << ": a failure is no finished download";
        EXPECT_FALSE(cache_.IsCached(url(c.file), kOne)) << c.file;
    }
}

TEST_F(BundleServiceTest, AChecksumOtherThanZeroMustMatch) {
    const Bytes bundle = test::MakeBundle({{"spot001a"}});
    Serve("firstload.hd", bundle);
    // The host serves a good bundle, so the mismatch with 12345 alone makes the request fail, and
    // nothing may be stored.
    auto wrong = service_.GetCached(url("firstload.hd"), kOne, 12345);
    Await(wrong);
    EXPECT_EQ(wrong->result(), WebResult::DataProcessingError);
    EXPECT_FALSE(cache_.IsCached(url("firstload.hd"), kOne));
}

TEST_F(BundleServiceTest, ANegativeLegacyVersionFailsAtOnce) {
    // Nothing is served and Await is not called: the request must already be done when it is
    // returned.
    auto request = service_.LoadFromCacheOrDownload(url("firstload.hd"), -1);
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->bundle());
    EXPECT_FALSE(request->error().empty());
}

TEST_F(BundleServiceTest, ProgressIsZeroBeforeTheDownloadAndOneWhenDone) {
    Serve("firstload.hd", test::MakeBundle({{"spot001a"}}));
    auto request = service_.GetCached(url("firstload.hd"), kOne);
    // Read before the client or the service has been advanced, so no download can have begun to
    // count.
    EXPECT_EQ(request->progress(), 0.0f);
    Await(request);
    EXPECT_EQ(request->progress(), 1.0f);
}

class TruncatingHostTest : public BundleServiceTest {
  protected:
    TruncatingHostTest() : BundleServiceTest({"--truncate-bytes", "200"}) {}
};

TEST_F(TruncatingHostTest, ATruncatedDownloadIsANetworkErrorAndNotStored) {
    // The bundle is sure to be longer than the 200-byte cut: with three entries, the fixed parts
    // of the zip headers alone take 3 x 30 + 3 x 46 + 22 = 250 bytes.
    Serve("firstload.hd", test::MakeBundle({{"spot001a", 64, 64}, {"spot001b", 64, 64}}));
    auto request = service_.GetCached(url("firstload.hd"), kOne);
    Await(request);
    // A short reply counts as a failed connection, not as a damaged bundle, so the data is not
    // judged at all.
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_FALSE(request->bundle());
    EXPECT_FALSE(cache_.IsCached(url("firstload.hd"), kOne));
}

// The host sends 40,000,000 bytes, far more than the limit of 4,194,304 that the test sets.
class OversizedHostTest : public BundleServiceTest {
  protected:
    OversizedHostTest() : BundleServiceTest({"--oversize-bytes", "40000000"}) {}
};

TEST_F(OversizedHostTest, ABundleReplyPastTheLimitFailsAndIsNotStored) {
    Serve("firstload.hd", test::MakeBundle({{"spot001a"}}));
    // A second service on the same client and cache, with its own limit: 4 << 20 is the 4194304 in
    // the expected message.
    BundleService limited(client_, cache_, 4u << 20);
    auto request = limited.GetCached(url("firstload.hd"), kOne);
    // Await advances service_, which knows nothing of this request, so the loop here advances the
    // limited service instead.
    while (!request->IsDone()) {
        client_.WaitAndPump(5);
        limited.Advance();
    }
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_NE(request->error().find("larger than the limit of 4194304 bytes"), std::string::npos)
        << request->error();
    EXPECT_FALSE(cache_.IsCached(url("firstload.hd"), kOne));
}

TEST_F(BundleServiceTest, LoadsAFileAsynchronously) {
    const auto file = temp_.Path() / "packaged" / "AssetBundles" / "Android" / "first load.hd";
    test::WriteBytes(file, test::MakeBundle({{"spot001a"}}));
    // The same file as a plain path, as a file address with a bare space, and as one with the
    // space written as %20.
    for (const std::string& address :
         {file.string(), "file://" + file.string(),
          "file://" + (temp_.Path() / "packaged/AssetBundles/Android/first%20load.hd").string()}) {
        auto request = service_.LoadFromFileAsync(address);
        Await(request);
        EXPECT_EQ(request->result(), WebResult::Success) << address << ": " << request->error();
        EXPECT_TRUE(request->bundle()) << address;
    }
    // A missing file also ends as a finished request, with an error and no bundle.
    auto missing = service_.LoadFromFileAsync((temp_.Path() / "none.hd").string());
    Await(missing);
    EXPECT_FALSE(missing->bundle());
    EXPECT_NE(missing->error().find("Cannot read"), std::string::npos);
}

}  // namespace
}  // namespace engine
