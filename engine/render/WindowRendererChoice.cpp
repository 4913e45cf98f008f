#include "engine/render/WindowRendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

namespace engine {
namespace {

// Loading a driver and compiling its first shaders takes a few hundred milliseconds on a busy
// machine; a child still silent after this long is taken to have no answer.
constexpr auto kProbeTimeout = std::chrono::seconds(5);
constexpr unsigned kGlRenderer = 0x1F01;
constexpr size_t kLongestAnswer = 256;

// Mesa's rasterisers that run on the CPU, as their GL_RENDERER texts name them (zink on lavapipe
// names llvmpipe too).
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(std::begin(kSoftwareRasterisers), std::end(kSoftwareRasterisers),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

// The text of the current context's GL_RENDERER, or none.
const char* CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

// In the child: the same renderer the window would get, asked while its context is current. An X
// server that finds a client gone mid-conversation may drop the next one to connect, which would
// be the parent, so the child closes everything it opened before it ends.
void WriteGlRenderer(int fd) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (const char* name = renderer ? CurrentGlRenderer() : nullptr) {
        const size_t length = std::min(std::strlen(name), kLongestAnswer);
        [[maybe_unused]] const ssize_t written = ::write(fd, name, length);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

struct ProbeAnswer {
    std::optional<std::string> glRenderer;
    bool ended = false;
};

// What the child writes until it ends (its end of the pipe closes only then), or as much as came
// before `deadline` with `ended` false.
ProbeAnswer ReadAnswer(int fd, std::chrono::steady_clock::time_point deadline) {
    std::string text;
    char buffer[kLongestAnswer];
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {};
        if (got == 0) return {text.empty() ? std::nullopt : std::optional<std::string>(text), true};
        text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

WindowRendererChoice ChooseWindowRenderer(const std::optional<std::string>& glRenderer) {
    if (!glRenderer) return {false, "OpenGL reported no renderer"};
    if (IsSoftwareRasteriser(*glRenderer))
        return {true, "the only OpenGL is the software rasteriser '" + *glRenderer +
                          "', which draws the same pixels at far more memory"};
    return {false, "OpenGL runs on '" + *glRenderer + "'"};
}

std::optional<std::string> ProbeGlRenderer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    int ends[2];
    if (::pipe(ends) != 0) return std::nullopt;
    // The child only starts SDL's video, asks and ends: it touches nothing this process holds but
    // memory, and never runs this process's exit handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(ends[0]);
        WriteGlRenderer(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    ProbeAnswer answer;
    if (child > 0) answer = ReadAnswer(ends[0], std::chrono::steady_clock::now() + kProbeTimeout);
    ::close(ends[0]);
    if (child > 0) {
        if (!answer.ended) ::kill(child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return answer.ended ? answer.glRenderer : std::nullopt;
}

WindowRendererChoice ChooseWindowRendererHere() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
        return {false, std::string("SDL_RENDER_DRIVER asks for '") + asked + "'"};
    return ChooseWindowRenderer(ProbeGlRenderer());
}

}  // namespace engine
