/*
 * Checks how an archive becomes a ContentBundle: what its manifest lists, how pictures are read,
 * and which archives are refused with which reason. Good and bad archives come from the zip
 * fixtures, and small helpers here bend one thing at a time so that a refusal has a single cause.
 * Opening gives either a bundle or nothing plus an error text. Pictures are decoded only when a
 * sprite is loaded, so a bundle can open well and still refuse one of its pictures. The last test
 * measures process memory to show that an entry inflating far beyond its declared size is stopped
 * early.
 */
#include "engine/bundle/ContentBundle.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/bundle/BundleFixtures.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::MakeBundle;
using test::MakeZip;
using test::ToBytes;
using test::ZipEntry;

// Uses EXPECT because a function that returns a value cannot use ASSERT. It returns null on
// failure, so callers must check the result before using it.
std::shared_ptr<ContentBundle> OpenOrFail(const Bytes& bytes) {
    std::string error;
    auto bundle = ContentBundle::Open(bytes, error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

TEST(ContentBundle, ListsAssetsByTypeAndLoadsSpritePixels) {
    // The second sprite sits in a subfolder, so its asset name differs from its file path; lookups
    // go by asset name. The text asset between the two sprites shows that filtering by type keeps
    // the manifest's order.
    std::vector<ZipEntry> entries{
        {"manifest.json", ToBytes(R"({"format":"spotwell-bundle","version":1,"assets":[
            {"name":"spot001a","type":"Sprite","file":"spot001a.png"},
            {"name":"notes","type":"Text","file":"notes.txt"},
            {"name":"spot001b","type":"Sprite","file":"pictures/spot001b.png"}]})"),
         true},
        {"spot001a.png", test::PatternPng(40, 30)},
        {"notes.txt", ToBytes("hello")},
        {"pictures/spot001b.png", test::PatternPng(3, 5)},
    };
    auto bundle = OpenOrFail(MakeZip(entries));
    ASSERT_TRUE(bundle);

    ASSERT_EQ(bundle->assets().size(), 3u);
    auto sprites = bundle->AssetsOfType("Sprite");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "spot001a");
    EXPECT_EQ(sprites[1].name, "spot001b");
    EXPECT_TRUE(bundle->Contains("notes"));

    auto image = bundle->LoadSprite("spot001a");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 30);
    // Pixel (13, 7) of a picture 40 wide starts at byte (7 * 40 + 13) * 4 = 1172. The pattern
    // makes it 13, 7, 13 + 7 = 20 and full alpha.
    const uint8_t* pixel = &image->pixels[(7 * 40 + 13) * 4];
    EXPECT_EQ(pixel[0], 13);
    EXPECT_EQ(pixel[1], 7);
    EXPECT_EQ(pixel[2], 20);
    EXPECT_EQ(pixel[3], 255);
    EXPECT_EQ(bundle->LoadSprite("spot001b")->height, 5);

    EXPECT_FALSE(bundle->LoadSprite("spot002a"));
    EXPECT_FALSE(bundle->LoadSprite("notes")) << "a text asset is not a sprite";
}

TEST(ContentBundle, OpensFromAFile) {
    test::TempFolder folder;
    test::WriteBytes(folder.Path() / "firstload.hd", MakeBundle({{"spot001a"}, {"spot001b"}}));
    std::string error;
    auto bundle = ContentBundle::OpenFile(folder.Path() / "firstload.hd", error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->AssetsOfType("Sprite").size(), 2u);

    EXPECT_FALSE(ContentBundle::OpenFile(folder.Path() / "missing.hd", error));
    EXPECT_NE(error.find("Cannot read"), std::string::npos);
}

// Pictures are read from the archive when loaded: a bundle opened from bytes lets them go once it
// reads from a stored copy, and a file bundle keeps reading a file that was removed.
TEST(ContentBundle, ReadsPicturesOnDemandFromTheStoredFile) {
    test::TempFolder folder;
    const fs::path stored = folder.Path() / "firstload.hd";
    auto bytes = std::make_shared<const Bytes>(MakeBundle({{"spot001a", 40, 30}, {"spot001b"}}));
    test::WriteBytes(stored, *bytes);
    std::string error;
    // The second argument is a shared owner of the same bytes, which the bundle keeps so that it
    // can read pictures later.
    auto bundle = ContentBundle::Open(*bytes, bytes, error);
    ASSERT_TRUE(bundle) << error;
    // Watches the archive without owning it. Once the test drops its own pointer, only the bundle
    // can keep the bytes alive.
    std::weak_ptr<const Bytes> held = bytes;
    bytes.reset();
    EXPECT_FALSE(held.expired());
    EXPECT_FALSE(bundle->readsFromFile());

    ASSERT_TRUE(bundle->ReadFromFile(stored));
    EXPECT_TRUE(held.expired()) << "the archive in memory is let go";
    fs::remove(stored);
    auto image = bundle->LoadSprite("spot001a");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40);

    Log::SetEcho(false);
    // A different bundle now lies at the same path. The refusal must leave the bundle's present
    // source in place, so spot001b, not loaded until now, still loads.
    test::WriteBytes(stored, MakeBundle({{"spot009a"}}));
    EXPECT_FALSE(bundle->ReadFromFile(stored)) << "another bundle's archive";
    EXPECT_TRUE(bundle->LoadSprite("spot001b"));
}

TEST(ContentBundle, RefusesAPictureLargerThan4096) {
    Log::SetEcho(false);
    Log::ClearCapture();
    // One picture is a single pixel past the limit and one is exactly at it. The bundle opens with
    // both, because the limit is applied when a sprite is loaded.
    auto bundle = OpenOrFail(MakeBundle({{"huge", 4097, 1}, {"wide", 4096, 1}}));
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadSprite("huge"));
    EXPECT_TRUE(Log::Contains("larger than 4096 x 4096"));
    EXPECT_TRUE(bundle->LoadSprite("wide"));
}

// The archive holds nothing but the manifest, so any refusal comes from its text.
Bytes Manifest(const std::string& text) { return MakeZip({{"manifest.json", ToBytes(text)}}); }

// A zip's directory and end record stand last, so cutting off the second half removes them and the
// rest no longer reads as a zip.
Bytes TruncatedBundle() {
    Bytes bytes = MakeBundle({{"spot001a", 64, 64}});
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The middle of this bundle lies in the stored picture data. The headers stay whole, but the entry
// no longer matches its CRC.
Bytes FlippedPictureByte() {
    Bytes bytes = MakeBundle({{"spot001a", 64, 64}});
    bytes[bytes.size() / 2] ^= 0x5a;
    return bytes;
}

Bytes ManyEntries(size_t count) {
    std::vector<ZipEntry> entries{
        {"manifest.json", ToBytes(R"({"format":"spotwell-bundle","version":1,"assets":[]})")}};
    // Starts at 1 because the manifest is the first entry: a count of 4001 gives f1 to f4000 and
    // the manifest.
    for (size_t i = 1; i < count; ++i) entries.push_back({"f" + std::to_string(i), {}});
    return MakeZip(entries);
}

// The manifest is valid and lists no assets, so only the added entry can cause a refusal.
Bytes WithEntry(ZipEntry entry) {
    return MakeZip({{"manifest.json", ToBytes(R"({"format":"spotwell-bundle","version":1,"assets":[]})")},
                    std::move(entry)});
}

// An empty optional keeps the true value in the headers, so each case falsifies only the values it
// names.
ZipEntry Declaring(ZipEntry entry, std::optional<uint32_t> size, std::optional<uint32_t> compressedSize,
                   std::optional<uint32_t> crc) {
    entry.declaredSize = size;
    entry.declaredCompressedSize = compressedSize;
    entry.declaredCrc = crc;
    return entry;
}

// The label tells which case failed, and errorPart must appear somewhere in the error text.
struct BadArchive {
    const char* label;
    Bytes bytes;
    const char* errorPart;
};

TEST(ContentBundle, GivesNoBundleAndAReasonForBadArchives) {
    // 2 MB of zeros deflate by far more than 100 to 1. One case stores them with true sizes to
    // reach the ratio limit, another declares only 1,000 bytes to reach the size check.
    const Bytes zeros(2 << 20, 0);
    // An empty input is refused for lacking a manifest, not for being no zip. The case of
    // disagreeing headers declares 300 MB for an entry that holds a single byte.
    const std::vector<BadArchive> cases{
        {"empty", {}, "no manifest.json"},
        {"not a zip", ToBytes("PK this is not really a zip archive at all"), "Not a zip archive"},
        {"truncated", TruncatedBundle(), "Not a zip archive"},
        {"flipped picture byte", FlippedPictureByte(), "Damaged entry"},
        {"no manifest", MakeZip({{"spot001a.png", test::PatternPng(2, 2)}}), "no manifest.json"},
        {"manifest not JSON", Manifest("{nope"), "not a JSON object"},
        {"other format", Manifest(R"({"format":"zip","version":1,"assets":[]})"), "format"},
        {"format not a text", Manifest(R"({"format":1,"version":1,"assets":[]})"), "format"},
        {"other version", Manifest(R"({"format":"spotwell-bundle","version":2,"assets":[]})"), "version"},
        {"asset without file",
         Manifest(R"({"format":"spotwell-bundle","version":1,"assets":[{"name":"a","type":"Sprite"}]})"),
         "lacks a name, type or file"},
        {"names a missing file",
         Manifest(
             R"({"format":"spotwell-bundle","version":1,"assets":[{"name":"a","type":"Sprite","file":"a.png"}]})"),
         "which the archive lacks"},
        {"parent folder name", WithEntry({"../evil.png", ToBytes("x")}), "name not allowed"},
        {"inner parent folder name", WithEntry({"pictures/../../evil.png", ToBytes("x")}),
         "name not allowed"},
        {"absolute name", WithEntry({"/etc/evil", ToBytes("x")}), "name not allowed"},
        {"backslash name", WithEntry({"..\\evil", ToBytes("x")}), "name not allowed"},
        {"drive letter name", WithEntry({"C:evil", ToBytes("x")}), "name not allowed"},
        {"4,001 entries", ManyEntries(4001), "Too many entries"},
        {"compression over 100:1", WithEntry({"zeros", zeros, true}), "inflates more than 100 to 1"},
        {"headers disagree with the data",
         WithEntry(Declaring({"big", ToBytes("x")}, 300u << 20, 300u << 20, {})), "Not a zip archive"},
        {"inflates past its declared size", WithEntry(Declaring({"liar", zeros, true}, 1000, {}, {})),
         "declared size"},
        {"wrong CRC", WithEntry(Declaring({"crc", ToBytes("hello")}, {}, {}, 1234u)), "Damaged entry"},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every case that goes wrong.
    for (const BadArchive& bad : cases) {
        std::string error;
        EXPECT_FALSE(ContentBundle::Open(bad.bytes, error)) << bad.label;
        EXPECT_NE(error.find(bad.errorPart), std::string::npos) << bad.label << ": " << error;
    }
}

TEST(ContentBundle, AcceptsTheLargestAllowedEntryCount) {
    std::string error;
    // Exactly 4,000 entries, the manifest included, are accepted; the table above shows 4,001
    // refused.
    EXPECT_TRUE(ContentBundle::Open(ManyEntries(4000), error)) << error;
}

// The peak only rises during the life of the process, so the difference between two readings is
// how far it grew in between. Linux reports it in kilobytes.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The entry declares 4 KB yet inflates to 256 MB; reading must stop at the declared size.
TEST(ContentBundle, ALyingZipBombCostsNoMemory) {
    // Deflate shrinks zeros by about 1,000 to 1, so the 256 MB take up only about a quarter of a
    // megabyte here.
    ZipEntry entry{"bomb", test::DeflatedZeros(uint64_t{256} << 20)};
    entry.alreadyDeflated = true;
    entry.declaredSize = 4096;
    entry.declaredCrc = 0;
    const Bytes bomb = WithEntry(entry);
    // Read after the archive is built, so the memory used to make it is not counted.
    const long before = PeakResidentKilobytes();
    std::string error;
    EXPECT_FALSE(ContentBundle::Open(bomb, error));
    // The bound is 16 MB, far below the 256 MB that inflating the whole entry into memory would
    // need.
    EXPECT_LT(PeakResidentKilobytes() - before, 16 * 1024) << "kilobytes of peak growth";
}

}  // namespace
}  // namespace engine
