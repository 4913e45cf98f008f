// Whether a window draws through OpenGL or with SDL's software renderer. An OpenGL that itself runs
// on the CPU (Mesa's llvmpipe, softpipe or swrast) draws the same pixels as the software renderer,
// yet maps the driver's libraries and keeps its compiled drawing state: well over 100 MB that no
// GPU takes off the process. Once loaded, the driver stays loaded, so a child process asks it.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct WindowRendererChoice {
    // Straight to SDL's software renderer, without asking for a hardware one first.
    bool software = false;
    // Why, for the log line that names the renderer made.
    std::string reason;
};

// The choice for the GL_RENDERER text that the window's OpenGL reports; none when it reported none.
WindowRendererChoice ChooseWindowRenderer(const std::optional<std::string>& glRenderer);

// GL_RENDERER of the renderer SDL makes for a window, read by a child process; none when SDL
// makes no OpenGL renderer there, when the child gives no answer in time, or when this process's
// video system has already started (a child would share its display connection).
std::optional<std::string> ProbeGlRenderer();

// The choice for this machine: what SDL_RENDER_DRIVER asks for when it is set, else by the probe.
// Made before the video system starts.
WindowRendererChoice ChooseWindowRendererHere();

}  // namespace engine
