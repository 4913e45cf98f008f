/*
 * Checks the on-disk bundle cache through its public calls and by looking straight into its
 * folder. An entry is found by the bundle's file name and a version key, so the host in the
 * address plays no part, and storing another version of the same name replaces the older file. The
 * cache prepares its folder before it reports ready, so each test waits for that before it stores
 * or looks anything up. Files that should be cleaned up in preparation must be written before the
 * cache is built.
 */
#include "engine/bundle/BundleCache.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/bundle/BundleFixtures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Polls up to 2,000 times with at least 1 ms between tries, so a cache that does not get ready
// fails the test instead of hanging it.
void AwaitReady(const BundleCache& cache) {
    for (int i = 0; i < 2000 && !cache.ready(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(cache.ready());
}

TEST(BundleCache, StoresByAddressAndVersionAndDrops) {
    test::TempFolder temp;
    BundleCache cache(temp.Path() / "cache");
    AwaitReady(cache);
    const std::string url = "https://host/uploads/firstload.hd";
    const test::Bytes bytes = test::ToBytes("archive bytes");

    EXPECT_FALSE(cache.IsCached(url, VersionKey::FromInteger(1)));
    // Stored under the text "1" and looked up under the integer 1: both must give the same key.
    ASSERT_TRUE(cache.Store(url, VersionKey::FromText("1"), bytes));
    EXPECT_TRUE(cache.IsCached(url, VersionKey::FromInteger(1)));
    EXPECT_FALSE(cache.IsCached(url, VersionKey::FromInteger(2)));
    EXPECT_FALSE(cache.IsCached(url + "x", VersionKey::FromInteger(1)));
    EXPECT_EQ(test::ReadBytes(cache.EntryPath(url, VersionKey::FromInteger(1))), bytes);

    size_t files = 0;
    // The bool adds 0 or 1, so this counts regular files only.
    for (const auto& entry : fs::directory_iterator(cache.folder())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";

    cache.Drop(url, VersionKey::FromInteger(1));
    EXPECT_FALSE(cache.IsCached(url, VersionKey::FromInteger(1)));
}

// Every launch of the play command used a new port, so an address-keyed cache downloaded and kept
// each bundle again per launch.
TEST(BundleCache, KeepsOneEntryPerBundleNameWhateverTheHost) {
    test::TempFolder temp;
    BundleCache cache(temp.Path() / "cache");
    AwaitReady(cache);
    const VersionKey one = VersionKey::FromInteger(1);
    ASSERT_TRUE(cache.Store("https://127.0.0.1:4001/v/firstload.hd", one, test::ToBytes("first")));
    EXPECT_TRUE(cache.IsCached("https://127.0.0.1:4002/v/firstload.hd", one));
    // Same bundle name with a new version: version 1 goes although it came from another port. The
    // images bundle has its own name, so two files remain.
    ASSERT_TRUE(cache.Store("https://127.0.0.1:4002/v/firstload.hd", VersionKey::FromInteger(2),
                            test::ToBytes("newer")));
    ASSERT_TRUE(cache.Store("https://127.0.0.1:4002/v/images.hd", one, test::ToBytes("images")));
    EXPECT_FALSE(cache.IsCached("https://127.0.0.1:4001/v/firstload.hd", one))
        << "the newer download replaced it";
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(cache.folder()))
        files.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted before they are compared by
    // position.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "firstload.hd-" + VersionKey::FromInteger(2).ToHex() + ".bundle");
    EXPECT_EQ(files[1], "images.hd-" + one.ToHex() + ".bundle");
    // Last path parts that are "..", empty, percent-encoded or start with a dot must still give a
    // file directly inside the cache folder.
    for (const std::string hostile :
         {"https://h/a/..", "https://h/a/", "https://h/..%2f..%2fx?y=/z", "https://h/.hidden"})
        EXPECT_EQ(cache.EntryPath(hostile, one).parent_path(), cache.folder()) << hostile;
}

TEST(BundleCache, ClearsInterruptedStoresWhenPrepared) {
    test::TempFolder temp;
    const fs::path folder = temp.Path() / "cache";
    // Seeds a half-written temporary file, an ordinary entry and, below, one named by two hex
    // keys. Only the ordinary one may survive preparation.
    test::WriteBytes(folder / ".abc-def.bundle.tmp-99-1-0", test::ToBytes("half"));
    test::WriteBytes(folder / "kept.bundle", test::ToBytes("whole"));
    const std::string addressKeyed =
        VersionKey::FromText("url:x").ToHex() + "-" + VersionKey::FromInteger(1).ToHex() + ".bundle";
    test::WriteBytes(folder / addressKeyed, test::ToBytes("an entry of the earlier layout"));
    BundleCache cache(folder);
    AwaitReady(cache);
    EXPECT_FALSE(fs::exists(folder / ".abc-def.bundle.tmp-99-1-0"));
    EXPECT_FALSE(fs::exists(folder / addressKeyed));
    EXPECT_TRUE(fs::exists(folder / "kept.bundle"));
}

TEST(BundleCache, AFolderThatCannotBeMadeStoresNothing) {
    test::TempFolder temp;
    // A regular file stands where the cache's parent folder would have to be, so the folder cannot
    // be created. The cache must still become ready, and then refuse to store.
    test::WriteBytes(temp.Path() / "file", test::ToBytes("x"));
    BundleCache cache(temp.Path() / "file" / "cache");
    AwaitReady(cache);
    EXPECT_FALSE(cache.Store("https://h/a.hd", VersionKey::FromInteger(1), test::ToBytes("x")));
    EXPECT_FALSE(cache.IsCached("https://h/a.hd", VersionKey::FromInteger(1)));
}

}  // namespace
}  // namespace engine
