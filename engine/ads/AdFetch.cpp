#include "engine/ads/AdFetch.h"

#include <chrono>

#include <SDL.h>
#include <SDL_image.h>

namespace engine::ads {
namespace {

constexpr int kPumpMilliseconds = 20;

AdReply Transfer(const WebClientOptions& options, const std::string& url, const std::string* json) {
    WebClient client(options);
    const std::shared_ptr<WebRequest> request = json ? client.PostJson(url, *json) : client.Get(url);
    while (!request->IsDone()) client.WaitAndPump(kPumpMilliseconds);
    AdReply reply;
    reply.ok = request->result() == WebResult::Success;
    reply.code = request->responseCode() > 0 ? static_cast<int>(request->responseCode()) : -1;
    reply.error = request->error();
    reply.body = request->text();
    return reply;
}

std::vector<SpritePtr> CutFrames(const std::string& bytes, int frames, int columns) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* sheet = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!sheet) return {};
    std::vector<SpritePtr> cut;
    if (frames <= 1) {
        cut.push_back(Sprite::FromTexture(std::make_shared<Texture>(sheet)));
        return cut;
    }
    const int rows = (frames + columns - 1) / columns;
    const int width = sheet->w / columns;
    const int height = sheet->h / rows;
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    for (int frame = 0; frame < frames && width > 0 && height > 0; ++frame) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!part) break;
        SDL_Rect source{width * (frame % columns), height * (frame / columns), width, height};
        SDL_BlitSurface(sheet, &source, part, nullptr);
        cut.push_back(Sprite::FromTexture(std::make_shared<Texture>(part)));
    }
    SDL_FreeSurface(sheet);
    return cut;
}

}  // namespace

AdFetch AdFetch::Get(const WebClientOptions& options, std::string url) {
    return AdFetch(
        std::async(std::launch::async, [options, url] { return Transfer(options, url, nullptr); }));
}

AdFetch AdFetch::PostJson(const WebClientOptions& options, std::string url, std::string json) {
    return AdFetch(
        std::async(std::launch::async, [options, url, json] { return Transfer(options, url, &json); }));
}

AdFetch AdFetch::Creative(const WebClientOptions& options, std::string url, int frames, int columns) {
    return AdFetch(std::async(std::launch::async, [options, url, frames, columns] {
        AdReply reply = Transfer(options, url, nullptr);
        if (reply.ok) reply.frames = CutFrames(reply.body, frames, columns);
        reply.body.clear();
        return reply;
    }));
}

bool AdFetch::IsDone() const {
    return future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AdReply AdFetch::Take() { return future_.get(); }

}  // namespace engine::ads
