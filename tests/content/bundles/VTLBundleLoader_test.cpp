/*
 * Checks how a typed loader files the assets of one or several bundles under their names and finds
 * them again. BundleOf builds a zip in memory with a manifest and one picture for each asset,
 * opens it as a ContentBundle, and the tests read it back through the loader's lookup methods. The
 * picture's width is the mark that tells which asset a lookup returned, since names may repeat.
 */
#include "content/VTLBundleLoader.h"

#include <gtest/gtest.h>

#include "tests/engine/bundle/BundleFixtures.h"

namespace {

namespace test = engine::test;

struct AssetSpec {
    std::string name;
    std::string type;
    int width;  // of the picture in the file
};

// A bundle whose manifest lists the assets in order, each in a file of its own, so that two may share a name.
std::shared_ptr<engine::ContentBundle> BundleOf(const std::vector<AssetSpec>& assets) {
    std::string manifest = R"({"format":"spotwell-bundle","version":1,"assets":[)";
    std::vector<test::ZipEntry> files;
    for (size_t i = 0; i < assets.size(); ++i) {
        const std::string file = "asset" + std::to_string(i) + ".png";
        // The comma goes before each entry but the first, so an empty list still closes as valid
        // JSON. Names and types go in unescaped and must hold no quote or backslash.
        manifest += (i ? "," : "") + std::string(R"({"name":")") + assets[i].name + R"(","type":")" +
                    assets[i].type + R"(","file":")" + file + R"("})";
        files.push_back({file, test::PatternPng(assets[i].width, 4)});
    }
    files.insert(files.begin(), test::ZipEntry{"manifest.json", test::ToBytes(manifest + "]}")});
    std::string error;
    auto bundle = engine::ContentBundle::Open(test::MakeZip(files), error);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

TEST(VTLBundleLoader, ListedBundlesKeepTheFirstAssetOfAName) {
    auto first = BundleOf({{"spot001a", "Sprite", 5}, {"only_first", "Sprite", 6}});
    auto second = BundleOf({{"spot001a", "Sprite", 9}, {"only_second", "Sprite", 7}});
    VTLBundleLoader<engine::DecodedImage> loader(std::vector{first, second});
    // Four assets give three keys: the second spot001a is dropped, and the width of 5 below shows
    // that the first bundle's picture stayed.
    EXPECT_EQ(loader.getAssetsFromBundleKeys(),
              (std::vector<std::string>{"spot001a", "only_first", "only_second"}));
    ASSERT_TRUE(loader.getAssetFromBundle("spot001a"));
    EXPECT_EQ(loader.getAssetFromBundle("spot001a")->width, 5);
    EXPECT_FALSE(loader.bundle) << "a loader made from a list has no one bundle";
    EXPECT_FALSE(loader.GetObjectWithName("spot001a"));
}

TEST(VTLBundleLoader, OneBundleWithTwoAssetsOfANameFailsToConstruct) {
    VTLBundleLoader<engine::DecodedImage> loader(
        BundleOf({{"spot001a", "Sprite", 5}, {"spot001a", "Sprite", 6}}));
    EXPECT_FALSE(loader.valid());
    // One repeated name costs the loader the whole bundle, not just the second asset.
    EXPECT_TRUE(loader.getAssetsFromBundle().empty());
    EXPECT_FALSE(loader.bundle);

    // Only assets of the loader's type count: a sprite and a sound may share a name.
    VTLBundleLoader<engine::DecodedImage> pictures(BundleOf({{"tap", "Sprite", 5}, {"tap", "AudioClip", 6}}));
    EXPECT_TRUE(pictures.valid());
    EXPECT_EQ(pictures.getAssetsFromBundleKeys(), std::vector<std::string>{"tap"});
}

TEST(VTLBundleLoader, StartKeysMatchOnlyTheBeginningInFilingOrder) {
    VTLBundleLoader<engine::DecodedImage> loader(
        BundleOf({{"abc", "Sprite", 1}, {"xab", "Sprite", 2}, {"ab", "Sprite", 3}}));
    // The result keeps the manifest's order, so "abc" comes before "ab"; "xab" holds the letters
    // but not at its start.
    EXPECT_EQ(loader.getAssetsFromBundleByStartKey("ab"), (std::vector<std::string>{"abc", "ab"}));
    EXPECT_TRUE(loader.isKeyExist("xab"));
    EXPECT_FALSE(loader.isKeyExist("a"));
    EXPECT_FALSE(loader.getAssetFromBundle("a"));
    ASSERT_EQ(loader.getAssetsFromBundleValue().size(), 3u);
    EXPECT_EQ(loader.getAssetsFromBundleValue()[1]->width, 2);
    ASSERT_TRUE(loader.GetObjectWithName("ab"));
    EXPECT_EQ(loader.GetObjectWithName("ab")->width, 3);
}

TEST(VTLBundleLoader, TheSpriteArrayKeepsOnlySpritesInKeyOrder) {
    VTLBundleLoader<engine::BundleAsset> loader(
        BundleOf({{"spot001a", "Sprite", 1}, {"music", "AudioClip", 1}, {"spot001b", "Sprite", 1}}));
    // "music" has another type and "missing" is in no bundle; both are left out without a null in
    // their place, so four keys give two sprites.
    auto sprites = loader.getAssetFromBundleSpriteWithArrayKey({"spot001b", "music", "missing", "spot001a"});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->name, "spot001b");
    EXPECT_EQ(sprites[1]->name, "spot001a");
}

}  // namespace
