// The application in a real window on an X server of its own (Xvfb, without a window manager):
// full screen and back leaves the layout at the window's size; the X server's only OpenGL runs on
// the CPU, so the window draws in software without ever loading it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/support/AddressSanitizer.h"

namespace engine {
namespace {

// An X server on a display number it picks itself, gone with the test.
class XServer {
  public:
    XServer() {
        if (!std::filesystem::exists("/usr/bin/Xvfb")) return;
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        if (pid_ > 0) display_ = ReadDisplayNumber(ends[0]);
        ::close(ends[0]);
    }
    ~XServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

  private:
    // Xvfb writes the number and its line end separately and stops if the second write finds the
    // pipe closed, so the whole line is read.
    static std::string ReadDisplayNumber(int fd) {
        std::string line;
        char c = 0;
        while (line.size() < 16 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
        return c == '\n' && !line.empty() ? ":" + line : "";
    }

    pid_t pid_ = -1;
    std::string display_;
};

class ApplicationWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(SPOTWELL_ADDRESS_SANITIZER)
        GTEST_SKIP() << "SDL loads its X11 and D-Bus libraries at run time and unloads them at the end, "
                        "leaving allocations the leak checker can neither free nor name";
#endif
        Log::SetEcho(false);
        if (server_.display().empty()) GTEST_SKIP() << "no Xvfb";
        ::setenv("DISPLAY", server_.display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    void TearDown() override { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Steps real frames until `done` holds, for a few seconds at most.
    static bool StepUntil(Application& app, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    XServer server_;
};

TEST_F(ApplicationWindowTest, FullScreenAndBackLaysOutAtTheWindowsSizeAgain) {
    Application app({.headless = false, .width = 1280, .height = 720});
    ASSERT_TRUE(app.window() && app.window()->valid() && app.renderer());
    ASSERT_TRUE(StepUntil(app, [&] { return app.camera().pixelHeight() == 720; }));

    app.injector().KeyPress(KeyCode::F11);
    EXPECT_TRUE(StepUntil(app, [&] { return app.camera().pixelHeight() == 1024; }))
        << app.camera().pixelWidth() << " x " << app.camera().pixelHeight();

    app.injector().KeyPress(KeyCode::F11);
    EXPECT_TRUE(StepUntil(app, [&] { return app.window()->height() == 720; }));
    app.Step(30);
    EXPECT_EQ(app.window()->width(), 1280);
    EXPECT_EQ(app.renderer()->outputHeight(), 720);
    EXPECT_EQ(app.camera().pixelWidth(), 1280);
    EXPECT_EQ(app.camera().pixelHeight(), 720);
}

// Whether a library whose file name holds `part` is mapped into this process.
bool Mapped(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST_F(ApplicationWindowTest, DrawsInSoftwareWithoutLoadingAnOpenGLThatRunsOnTheCpu) {
    Log::ClearCapture();
    Application app({.headless = false, .width = 540, .height = 960});
    ASSERT_TRUE(app.window() && app.window()->valid() && app.renderer());
    if (Log::Contains("OpenGL reported no renderer")) GTEST_SKIP() << "no OpenGL on this machine";
    EXPECT_TRUE(
        Log::Contains("Drawing with SDL's software renderer: the only OpenGL is the software "
                      "rasteriser"));
    EXPECT_TRUE(app.renderer()->software());
    app.Step(3);
    EXPECT_GE(app.renderer()->framesDrawn(), 1);
    EXPECT_TRUE(app.renderer()->keepsWindowFrame());
    EXPECT_FALSE(Mapped("libGLX_mesa")) << "Mesa's OpenGL was loaded";
    EXPECT_FALSE(Mapped("_dri.so")) << "a Mesa driver was loaded";
}

DrawQuad Fill(float x, float y, float size, Color color) {
    DrawQuad quad;
    quad.corners = {Vector2{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    quad.color = color;
    return quad;
}

// Whether the window's framebuffer holds the pixels of the renderer's last frame.
bool WindowShowsLastFrame(Application& app) {
    SDL_Surface* drawn = app.renderer()->ReadPixels();
    SDL_Surface* shown =
        SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(app.window()->sdl()), SDL_PIXELFORMAT_ARGB8888, 0);
    bool same = drawn && shown && drawn->w == shown->w && drawn->h == shown->h;
    for (int y = 0; same && y < drawn->h; ++y) {
        const auto* a =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch);
        const auto* b =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
        for (int x = 0; same && x < drawn->w; ++x) same = (a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(shown);
    return same;
}

// A software window is drawn in our own surface and shown only the area a frame changed: what it
// shows after a partial frame is the whole of what was drawn, the moved square gone from its old place.
TEST_F(ApplicationWindowTest, ASoftwareWindowShowsWhatEachFrameDrew) {
    Application app({.headless = false, .width = 200, .height = 120});
    ASSERT_TRUE(app.window() && app.window()->valid() && app.renderer());
    if (!app.renderer()->software()) GTEST_SKIP() << "this machine's OpenGL runs on a GPU";
    DrawList list;
    list.clearColor = {0, 0, 1, 1};
    list.quads.push_back(Fill(10, 10, 40, {1, 0, 0, 1}));
    ASSERT_TRUE(app.renderer()->Render(list));
    EXPECT_TRUE(WindowShowsLastFrame(app));

    list.quads[0] = Fill(120, 60, 40, {1, 0, 0, 1});
    ASSERT_TRUE(app.renderer()->Render(list));
    const PixelRect& area = app.renderer()->lastDrawnArea();
    EXPECT_LT(area.width * area.height, 200 * 120) << "only the changed area is drawn";
    EXPECT_TRUE(WindowShowsLastFrame(app));
}

}  // namespace
}  // namespace engine
