#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <array>
#include <atomic>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Bumped by the mixer (on its own thread) whenever a channel's sound ends or is halted, so that a
// voice can tell whether the channel still plays its sound.
std::array<std::atomic<unsigned>, kChannels> channelGenerations{};

void ChannelFinished(int channel) {
    if (channel >= 0 && channel < kChannels) channelGenerations[static_cast<size_t>(channel)].fetch_add(1);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    if (frameBytes <= 0 || frequency <= 0) return 0;
    return static_cast<float>(chunk.alen / static_cast<Uint32>(frameBytes)) / static_cast<float>(frequency);
}

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Starts SDL's audio and the mixer on the audio driver SDL picks; empty on success, else why not.
std::string OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::string("the audio system could not start: ") + SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = std::string("the audio device could not be opened: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(ChannelFinished);
    return "";
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    // ALSA prints each failed step of its device search on standard error; without a sound card
    // that is a screenful, and the one line below says what matters.
    snd_lib_error_set_handler(QuietAlsa);
    std::string failure = OpenMixer();
    snd_lib_error_set_handler(nullptr);
    if (failure.empty()) return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    Log::Info("The game runs without sound: " + failure);
    return nullptr;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    voices_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioBackend::LoadClip(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Error("The sound '" + path + "' could not be loaded: " + Mix_GetError());
        return nullptr;
    }
    float length = ChunkSeconds(*chunk);
    std::shared_ptr<void> samples(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return std::make_shared<AudioClip>(AudioClip::NameFromPath(path), length, std::move(samples));
}

int MixerAudioBackend::LiveChannel(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return -1;
    const Voice& voice = it->second;
    if (channelGenerations[static_cast<size_t>(voice.channel)].load() != voice.generation) return -1;
    return voice.channel;
}

VoiceId MixerAudioBackend::Play(const AudioClipPtr& clip, VoiceKind /*kind*/, bool loop, float volume) {
    if (!clip || !clip->samples()) return 0;
    std::erase_if(voices_, [this](const auto& entry) { return LiveChannel(entry.first) < 0; });
    auto* chunk = static_cast<Mix_Chunk*>(clip->samples());
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Every channel busy: the new sound is dropped, as a full mixer does.
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    voices_[++lastId_] = {channel, channelGenerations[static_cast<size_t>(channel)].load(), clip};
    return lastId_;
}

void MixerAudioBackend::Pause(VoiceId voice) {
    if (int channel = LiveChannel(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
    if (int channel = LiveChannel(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (int channel = LiveChannel(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = LiveChannel(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = LiveChannel(voice);
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

bool MixerAudioBackend::IsPaused(VoiceId voice) const {
    int channel = LiveChannel(voice);
    return channel >= 0 && Mix_Playing(channel) && Mix_Paused(channel);
}

}  // namespace engine
