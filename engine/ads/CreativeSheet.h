// (Internal.) A creative as the ad server sent it: the PNG bytes and the layout of its frames (a
// video's frames row by row in `columns` columns), judged from the header before a pixel is
// decoded. The ad server chooses none of the decoding: PNG only, within fixed bounds. It is
// decoded when the advert shows, and the pixels go with the advert when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine::ads {

class CreativeSheet {
  public:
    static constexpr int kLargestSide = 4096;
    // 32 MiB of decoded pixels: the house video's sheet (2160 x 2880) fits, a 4096 x 4096 sheet does not.
    static constexpr int64_t kMostPixels = 8 * 1024 * 1024;
    static constexpr int kMostFrames = 256;
    static constexpr int kMostColumns = 256;

    // Why a fill's frame count and columns cannot be laid out on any creative; empty when they can.
    static std::string LayoutRefusal(int frames, int columns);
    // The sheet, or none with the reason in `error`: not a PNG, too large, or frames that do not fit it.
    static std::optional<CreativeSheet> Read(std::vector<uint8_t> png, int frames, int columns,
                                             std::string& error);

    // The frames, in order, each a texture of its own cut from the decoded sheet (so that only the
    // frame on screen is ever uploaded); none, with the reason in `error`. Safe on any thread: a
    // copy of the sheet shares the bytes.
    std::vector<SpritePtr> Decode(std::string& error) const;

    // How many sheets all threads together, and the calling thread, have decoded: lets a check see
    // that nothing was decoded before its advert showed, and that the frame's thread left it to a
    // worker.
    static long DecodesInProcess();
    static long DecodesOnThisThread();

  private:
    CreativeSheet() = default;

    std::shared_ptr<const std::vector<uint8_t>> png_;
    int width_ = 0;
    int height_ = 0;
    int frames_ = 1;
    int columns_ = 1;
    int rows_ = 1;
};

}  // namespace engine::ads
