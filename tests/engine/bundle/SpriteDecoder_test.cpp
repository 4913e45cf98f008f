#include "engine/bundle/SpriteDecoder.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/bundle/ContentBundle.h"
#include "engine/bundle/PngDecoder.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "tests/engine/bundle/BundleFixtures.h"

namespace engine {
namespace {

std::shared_ptr<const ContentBundle> BundleOf(const std::vector<test::SpriteSpec>& sprites) {
    std::string error;
    auto bundle = ContentBundle::Open(test::MakeBundle(sprites), error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

// A texture that takes over a picture decoded in the renderer's layout holds the very same pixels
// as one copied from the plain RGBA decode, without copying them.
TEST(SpriteDecoder, AnArgbPictureTakenOverByATextureMatchesTheRgbaCopy) {
    const auto bundle = BundleOf({{"spot001a", 40, 30}});
    const auto rgba = bundle->LoadSprite("spot001a");
    auto argb = bundle->LoadSprite("spot001a", PixelOrder::Argb32);
    ASSERT_TRUE(rgba && argb);
    EXPECT_EQ(argb->order, PixelOrder::Argb32);
    const uint8_t* decoded = argb->pixels.data();
    const auto taken = Texture::AdoptArgb32(argb->width, argb->height, std::move(argb->pixels));
    const auto copied =
        Texture::FromRgba(rgba->width, rgba->height, rgba->pixels.data(), rgba->pixels.size());
    ASSERT_TRUE(taken && copied);
    EXPECT_EQ(taken->surface()->pixels, decoded);
    EXPECT_EQ(taken->GetPixels32(), copied->GetPixels32());
    EXPECT_FALSE(Texture::AdoptArgb32(40, 31, std::vector<uint8_t>(40 * 30 * 4)));
}

// Requests end on the main thread, in order, at the start of a frame: each from the first bundle
// that holds the sprite, or none; the main thread decodes nothing itself.
TEST(SpriteDecoder, HandsEachPictureToTheMainThreadInOrderFromTheFirstBundleHoldingIt) {
    Engine engine;
    SpriteDecoder decoder(engine);
    const auto first = BundleOf({{"spot001a", 4, 4}});
    const auto second = BundleOf({{"spot001a", 6, 4}, {"spot001b", 8, 4}});
    const long decodesBefore = BundlePictureDecodesOnThisThread();
    std::vector<int> widths;
    const auto mainThread = std::this_thread::get_id();
    for (const char* name : {"spot001a", "spot001b", "spot002a"}) {
        decoder.Decode({nullptr, first, second}, name, [&](std::shared_ptr<DecodedImage> picture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            widths.push_back(picture ? picture->width : 0);
        });
    }
    EXPECT_TRUE(decoder.AwaitsOutsideWork());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (widths.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        decoder.BeginFrame();
    }
    EXPECT_EQ(widths, (std::vector<int>{4, 8, 0}));
    EXPECT_FALSE(decoder.AwaitsOutsideWork());
    EXPECT_EQ(BundlePictureDecodesOnThisThread(), decodesBefore);
}

}  // namespace
}  // namespace engine
