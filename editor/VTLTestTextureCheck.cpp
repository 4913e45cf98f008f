#include "editor/VTLTestTextureCheck.h"

#include <optional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kExpectedColours = 5;
constexpr float kRadiusPerWidth = 0.8f;

uint32_t RgbKey(engine::Color32 c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// All pixels of one (r, g, b), alpha ignored, and the first of them that is not fully transparent.
struct ColourGroup {
    uint32_t rgb = 0;
    std::optional<engine::Color32> firstVisible;
};

// Groups in the order in which their colour first occurs. Hint images are mostly long runs of one
// colour, so the last group found is tried before the map.
std::vector<ColourGroup> GroupByColour(const std::vector<engine::Color32>& pixels) {
    std::vector<ColourGroup> groups;
    std::unordered_map<uint32_t, size_t> indexOf;
    size_t last = 0;
    for (const engine::Color32 pixel : pixels) {
        const uint32_t key = RgbKey(pixel);
        if (groups.empty() || groups[last].rgb != key) {
            auto [it, added] = indexOf.try_emplace(key, groups.size());
            if (added) groups.push_back({key, std::nullopt});
            last = it->second;
        }
        if (pixel.a > 0 && !groups[last].firstVisible) groups[last].firstVisible = pixel;
    }
    return groups;
}

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// The extreme column of a spot on one side: the first pixel met in it (its lowest) and every later
// pixel of the same column.
struct ExtremeColumn {
    std::optional<PixelPoint> first;
    std::vector<PixelPoint> ties;

    // Starts again at a new extreme column, so that pixels of a column nearer the middle never count.
    void Restart(PixelPoint p) {
        first = p;
        ties.clear();
    }
    // The middle of the column's lowest and highest pixel; the column may hold just one pixel.
    engine::Vector2 Middle() const {
        PixelPoint highest = *first;
        for (const PixelPoint& tie : ties) {
            if (tie.y > highest.y) highest = tie;
        }
        return {(first->x + highest.x) / 2.0f, (first->y + highest.y) / 2.0f};
    }
};

struct SpotExtent {
    ExtremeColumn left;
    ExtremeColumn right;
};

SpotExtent FindExtent(const std::vector<engine::Color32>& pixels, int width, engine::Color32 colour) {
    SpotExtent extent;
    const uint32_t key = RgbKey(colour);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const engine::Color32 pixel = pixels[i];
        if (pixel.a == 0 || RgbKey(pixel) != key) continue;
        const PixelPoint p{static_cast<int>(i % static_cast<size_t>(width)),
                           static_cast<int>(i / static_cast<size_t>(width))};
        if (!extent.left.first || p.x < extent.left.first->x) {
            extent.left.Restart(p);
        } else if (p.x == extent.left.first->x) {
            extent.left.ties.push_back(p);
        }
        if (!extent.right.first || p.x > extent.right.first->x) {
            extent.right.Restart(p);
        } else if (p.x == extent.right.first->x) {
            extent.right.ties.push_back(p);
        }
    }
    return extent;
}

// A point and a width in sprite pixels, mapped into the image's layout rectangle (origin at its
// lower-left corner) as the image draws its sprite there.
struct Mapped {
    float x = 0;
    float y = 0;
    float width = 0;
};

Mapped MapToRectangle(const engine::Image& image, engine::Vector2 centre, float pixelWidth) {
    const engine::Sprite& sprite = *image.sprite();
    const float sw = sprite.width, sh = sprite.height;
    const engine::Vector2 size = image.rectTransform()->size();
    const float rw = size.x, rh = size.y;
    if (!image.preserveAspect()) return {centre.x * rw / sw, centre.y * rh / sh, pixelWidth * rw / sw};
    if (rh / rw < sh / sw) {
        engine::Log::Info("The image is constrained by its height.");
        const float s = rh / sh;
        return {(rw - sw * s) / 2 + centre.x * s, centre.y * s, pixelWidth * s};
    }
    engine::Log::Info("The image is constrained by its width.");
    const float s = rw / sw;
    return {centre.x * s, (rh - sh * s) / 2 + centre.y * s, pixelWidth * s};
}

}  // namespace

engine::Routine VTLTestTextureCheck::PreparePixelsAndStartChecking(engine::Ref<engine::Image> imageToCheck,
                                                                   Callback callback) {
    co_await engine::WaitForSeconds(1.0f);
    image = imageToCheck;
    markerInfos.clear();
    const engine::Image* hint = image.get();
    const engine::Texture* texture = hint && hint->sprite() ? hint->sprite()->texture.get() : nullptr;
    pixels_ = texture ? texture->GetPixels32() : std::vector<engine::Color32>{};
    width_ = texture ? texture->width() : 0;
    if (pixels_.empty()) {
        engine::Log::Error("The hint image has no picture to read, so no marker can be generated.");
    } else {
        const std::vector<ColourGroup> groups = GroupByColour(pixels_);
        if (groups.size() < kExpectedColours)
            engine::Log::Error("Image doesn't have enough different spot to generate");
        if (groups.size() > kExpectedColours) engine::Log::Error("Image has different more than 5");
        for (int number = kExpectedColours - 1; number >= 0; --number) {
            if (static_cast<size_t>(number) >= groups.size()) continue;
            const std::optional<engine::Color32>& colour = groups[static_cast<size_t>(number)].firstVisible;
            if (!colour) continue;
            engine::RoutineHandle search =
                StartCoroutine(TestColorPixelCoordinatesAndGeneratePositionInLocalSpace(*colour));
            co_await search.Wait();
        }
    }
    pixels_.clear();
    pixels_.shrink_to_fit();
    co_await engine::WaitForSeconds(0.1f);
    if (callback) callback(markerInfos);
}

engine::Routine VTLTestTextureCheck::TestColorPixelCoordinatesAndGeneratePositionInLocalSpace(
    engine::Color32 colorToCheck) {
    engine::Log::Info("Start");
    co_await engine::WaitForSeconds(0.01f);
    const engine::Image* hint = image.get();
    if (!hint || !hint->sprite() || !hint->rectTransform() || width_ <= 0) co_return;
    const SpotExtent extent = FindExtent(pixels_, width_, colorToCheck);
    // Both extremes come from the same pixels, so either both exist or no pixel has the colour.
    if (!extent.left.first) {
        engine::Log::Error("xSmallest count must be greater than 0");
        co_return;
    }
    const engine::Vector2 left = extent.left.Middle();
    const engine::Vector2 right = extent.right.Middle();
    const engine::Vector2 centre = (left + right) / 2.0f;
    const Mapped mapped = MapToRectangle(*hint, centre, right.x - left.x);
    const engine::Vector2 size = hint->rectTransform()->size();
    const engine::Vector3 at = hint->transform().localPosition();
    MarkerInfo marker;
    marker.markerType = Marker::MARKER_TYPE::CIRCLE;
    marker.localPos = {mapped.x + at.x - size.x / 2, mapped.y + at.y - size.y / 2, at.z};
    marker.radius = kRadiusPerWidth * mapped.width;
    markerInfos.push_back(marker);
    engine::Log::Info("End");
}
