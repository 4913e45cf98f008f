#include "engine/bundle/SafeZip.h"

#include <gtest/gtest.h>

#include "tests/engine/bundle/BundleFixtures.h"

namespace engine {
namespace {

using test::MakeZip;
using test::ToBytes;

TEST(SafeZip, EntryNames) {
    for (const char* safe : {"a.png", "pictures/a.png", "a..b.png", "..a", "a/..b/c"})
        EXPECT_TRUE(IsSafeEntryName(safe)) << safe;
    for (const char* unsafe : {"", "..", "../a", "a/../b", "a/..", "/a", "\\a", "a\\b", "C:a", "c:/a"}) {
        EXPECT_FALSE(IsSafeEntryName(unsafe)) << unsafe;
    }
}

TEST(SafeZip, JudgesTheTotalOnDeclaredSizesBeforeReading) {
    const auto archive = MakeZip({{"a", test::Bytes(600, 'a')}, {"b", test::Bytes(600, 'b')}});
    std::string error;
    ZipLimits limits;
    limits.maxTotalBytes = 1000;
    EXPECT_FALSE(ReadZip(archive, error, limits));
    EXPECT_NE(error.find("inflates beyond 1000 bytes"), std::string::npos) << error;

    limits.maxTotalBytes = 1200;
    auto entries = ReadZip(archive, error, limits);
    ASSERT_TRUE(entries) << error;
    EXPECT_EQ(entries->at("b"), test::Bytes(600, 'b'));
}

TEST(SafeZip, RatioIsJudgedAboveTheFloorOnly) {
    const auto archive = MakeZip({{"zeros", test::Bytes(32 * 1024, 0), true}});
    std::string error;
    EXPECT_TRUE(ReadZip(archive, error))
        << "32 KB of zeros shrinks far past 100:1 but is harmless: " << error;
    ZipLimits limits;
    limits.ratioFloorBytes = 1024;
    EXPECT_FALSE(ReadZip(archive, error, limits));
}

// Each entry sits at the floor, so only the archive's whole ratio gives the bomb away.
TEST(SafeZip, ABombSplitIntoManySmallEntriesIsRefused) {
    std::vector<test::ZipEntry> pieces;
    for (int i = 0; i < 300; ++i)
        pieces.push_back({"piece" + std::to_string(i), test::Bytes(64 * 1024, 0), true});
    std::string error;
    EXPECT_FALSE(ReadZip(MakeZip(pieces), error));
    EXPECT_EQ(error, "Archive inflates more than 100 to 1");
}

TEST(SafeZip, LeavesFolderEntriesOut) {
    std::string error;
    auto entries = ReadZip(MakeZip({{"pictures/", {}}, {"pictures/a.png", ToBytes("x")}}), error);
    ASSERT_TRUE(entries) << error;
    EXPECT_EQ(entries->size(), 1u);
    EXPECT_TRUE(entries->count("pictures/a.png"));
}

}  // namespace
}  // namespace engine
