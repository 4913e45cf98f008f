// Runs a window's own frame loop on the real clock with no input at all, until a condition holds
// after a frame. A loop that falls asleep with work left would never get there: after `cap` a quit
// event ends the run, and the condition then tells that it failed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/app/Application.h"
#include "engine/core/FrameSystem.h"

namespace testsupport {

inline bool RunWindowedUntil(engine::Application& app, const std::function<bool()>& done,
                             std::chrono::milliseconds cap) {
    class QuitWhenDone final : public engine::FrameSystem {
      public:
        QuitWhenDone(engine::Engine& engine, const std::function<bool()>& done)
            : engine_(engine), done_(done) {}
        void EndFrame() override {
            if (done_()) engine_.Quit();
        }

      private:
        engine::Engine& engine_;
        const std::function<bool()>& done_;
    } quitWhenDone(app.engine(), done);
    app.engine().AddSystem(quitWhenDone);

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (ended.wait_for(lock, cap, [&] { return finished; })) return;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    app.Run(engine::LaunchOptions{});
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    ended.notify_one();
    watchdog.join();
    app.engine().RemoveSystem(quitWhenDone);
    return done();
}

}  // namespace testsupport
