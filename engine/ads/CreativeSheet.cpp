/*
 * Checks a creative from its PNG header and frame layout, and cuts it into one sprite per frame
 * when asked. Read is the only way to get a sheet, so Decode can rely on a layout that fits the
 * picture and on bytes that are present. The bytes are shared and constant, which lets a copy be
 * decoded on a worker while the original stays with its owner.
 */
#include "engine/ads/CreativeSheet.h"

#include <algorithm>
#include <atomic>

#include "engine/bundle/PngDecoder.h"

namespace engine::ads {
namespace {

// Atomic because workers count here too; the thread's own counter needs no such care.
std::atomic<long> decodesInProcess{0};
thread_local long decodesOnThisThread = 0;

}  // namespace

long CreativeSheet::DecodesInProcess() { return decodesInProcess.load(); }
long CreativeSheet::DecodesOnThisThread() { return decodesOnThisThread; }

std::string CreativeSheet::LayoutRefusal(int frames, int columns) {
    if (frames < 1 || frames > kMostFrames || columns < 1 || columns > kMostColumns)
        return std::to_string(frames) + " frames in " + std::to_string(columns) +
               " columns: a creative holds 1 to " + std::to_string(kMostFrames) + " frames in 1 to " +
               std::to_string(kMostColumns) + " columns";
    return {};
}

std::optional<CreativeSheet> CreativeSheet::Read(std::vector<uint8_t> png, int frames, int columns,
                                                 std::string& error) {
    // Comes first: the row count below divides by the columns, which this has shown to be at least
    // 1.
    error = LayoutRefusal(frames, columns);
    if (!error.empty()) return std::nullopt;
    const std::optional<PngSize> size = ReadPngSize(png, error, kLargestSide);
    if (!size) return std::nullopt;
    if (static_cast<int64_t>(size->width) * size->height > kMostPixels) {
        error = "Image of " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                " holds more than " + std::to_string(kMostPixels) + " pixels";
        return std::nullopt;
    }
    CreativeSheet sheet;
    sheet.width_ = size->width;
    sheet.height_ = size->height;
    sheet.frames_ = frames;
    // One frame is the whole picture, whatever the columns say.
    sheet.columns_ = frames == 1 ? 1 : columns;
    // Rounded up, so a partly filled last row counts: 10 frames in 4 columns take (10 + 3) / 4 = 3
    // rows.
    sheet.rows_ = (frames + sheet.columns_ - 1) / sheet.columns_;
    // Guarantees each frame at least one pixel each way, as the frame size is a whole-number
    // division.
    if (sheet.columns_ > sheet.width_ || sheet.rows_ > sheet.height_) {
        error = std::to_string(frames) + " frames in " + std::to_string(columns) + " columns do not fit a " +
                std::to_string(sheet.width_) + " x " + std::to_string(sheet.height_) + " picture";
        return std::nullopt;
    }
    sheet.png_ = std::make_shared<const std::vector<uint8_t>>(std::move(png));
    return sheet;
}

std::vector<SpritePtr> CreativeSheet::Decode(std::string& error) const {
    // Counted before decoding, so failed attempts count as well.
    ++decodesInProcess;
    ++decodesOnThisThread;
    std::optional<DecodedImage> sheet = DecodePng(*png_, error, kLargestSide, PixelOrder::Argb32);
    if (!sheet) return {};
    if (frames_ == 1) {
        // A single frame takes over the decoded pixels without a copy.
        TexturePtr whole = Texture::AdoptArgb32(sheet->width, sheet->height, std::move(sheet->pixels));
        if (!whole) error = "The picture could not be made a texture";
        return whole ? std::vector<SpritePtr>{Sprite::FromTexture(std::move(whole))}
                     : std::vector<SpritePtr>{};
    }
    // A remainder is left out at the right and bottom: 1000 pixels in 3 columns give frames 333
    // wide and one unused pixel column.
    const int frameWidth = width_ / columns_;
    const int frameHeight = height_ / rows_;
    const size_t rowBytes = static_cast<size_t>(frameWidth) * 4;
    std::vector<SpritePtr> cut;
    cut.reserve(static_cast<size_t>(frames_));
    for (int frame = 0; frame < frames_; ++frame) {
        // Frame 5 in 4 columns lies in column 1 of row 1.
        const int left = frameWidth * (frame % columns_);
        const int top = frameHeight * (frame / columns_);
        std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(frameHeight));
        for (int y = 0; y < frameHeight; ++y) {
            // Copied row by row, since a sheet's row runs across all columns and is longer than a
            // frame's.
            const uint8_t* source = sheet->pixels.data() + static_cast<size_t>(top + y) * sheet->stride() +
                                    static_cast<size_t>(left) * 4;
            std::copy(source, source + rowBytes, pixels.data() + static_cast<size_t>(y) * rowBytes);
        }
        TexturePtr texture = Texture::AdoptArgb32(frameWidth, frameHeight, std::move(pixels));
        if (!texture) {
            error = "A frame could not be made a texture";
            // One failed frame gives up the whole clip, so callers never get a partial one.
            return {};
        }
        cut.push_back(Sprite::FromTexture(std::move(texture)));
    }
    return cut;
}

}  // namespace engine::ads
