/*
 * Plays a list of text steps as a coroutine. AddTo stores the script's lines on a component, whose
 * start launches Run; Run takes the first word of each line as the command and yields frames so
 * that the game can react. Object paths are looked up anew at each step, and points reach the
 * injector in screen coordinates. The first step that fails ends the routine, so "Script done" is
 * logged only when all of them have passed.
 */
#include "app/ScriptedInput.h"

#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kDefaultWaitLimit = 10;

// "Canvas/Panel/Button" is split into the root "Canvas", found through the engine, and
// "Panel/Button", found below it. A path without a slash is the root itself and has to return
// early, since slash + 1 would wrap to 0 and search the root for its own name.
engine::GameObject* FindPath(engine::Engine& engine, const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine.Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->FindChild(path.substr(slash + 1));
}

// A missing object counts as inactive, so wait-for keeps waiting for one not yet created and
// expect-inactive holds for it.
bool IsActive(engine::Engine& engine, const std::string& path) {
    const engine::GameObject* object = FindPath(engine, path);
    return object && object->activeInHierarchy();
}

}  // namespace

bool ScriptedInput::AddTo(engine::Application& application, const std::string& scriptFile) {
    std::ifstream in(scriptFile);
    if (!in) {
        engine::Log::Error("Script failed: cannot read " + scriptFile);
        return false;
    }
    engine::Engine& engine = application.engine();
    engine::GameObject& object = engine.CreateObject("ScriptedInput");
    // The script goes on across scene changes, so its runner must outlive the scene it started in.
    engine.DontDestroyOnLoad(object);
    auto& script = object.AddComponent<ScriptedInput>();
    script.application = &application;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '#') script.steps.push_back(line);
    }
    return true;
}

bool ScriptedInput::Fail(const std::string& step, const std::string& why) {
    engine::Log::Error("Script failed: " + step + " (" + why + ")");
    return false;
}

// Press and release fall in different frames, so the game sees the pointer down before it goes up.
// Two more frames then pass before the next step looks at the result.
engine::Routine ScriptedInput::Tap(engine::Vector2 screen) {
    application->injector().Press(screen);
    co_await engine::NextFrame();
    application->injector().Release(screen);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

engine::Routine ScriptedInput::Run() {
    for (const std::string& step : steps) {
        engine::Log::Info("Script: " + step);
        std::istringstream words(step);
        std::string command;
        words >> command;
        if (command == "wait-for") {
            std::string path;
            float limit = kDefaultWaitLimit;
            // With no number on the line the extraction leaves limit as it was, so the 10 s
            // default stands.
            words >> path >> limit;
            // The limit is measured on the real-time clock, unlike "wait", which counts game time.
            const double until = engine().time().realtimeSinceStartup + limit;
            while (!IsActive(engine(), path)) {
                if (engine().time().realtimeSinceStartup > until) {
                    Fail(step, "not active in time");
                    co_return;
                }
                co_await engine::NextFrame();
            }
        } else if (command == "wait") {
            float seconds = 0;
            words >> seconds;
            co_await engine::WaitForSeconds(seconds);
        } else if (command == "tap") {
            std::string path;
            words >> path;
            engine::GameObject* object = FindPath(engine(), path);
            auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
            if (!rect || !object->activeInHierarchy()) {
                Fail(step, "no such active object");
                co_return;
            }
            const auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 are opposite, so their mean is the centre wherever the pivot lies:
            // (0, 0) and (200, 100) give (100, 50).
            const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
            co_await Tap(application->camera().WorldToScreenPoint(engine::Vector3(centre)).XY());
        } else if (command == "tap-canvas") {
            engine::Vector2 canvas;
            words >> canvas.x >> canvas.y;
            co_await Tap(application->injector().ToScreen(canvas));
        } else if (command == "wheel") {
            engine::Vector2 canvas;
            float notches = 0;
            words >> canvas.x >> canvas.y >> notches;
            application->injector().Wheel(notches, application->injector().ToScreen(canvas));
            co_await engine::NextFrame();
        } else if (command == "key") {
            application->injector().KeyPress(engine::KeyCode::Back);
            co_await engine::NextFrame();
            co_await engine::NextFrame();
        } else if (command == "expect-active" || command == "expect-inactive") {
            std::string path;
            words >> path;
            // The right side is true for expect-active and false for expect-inactive, so one
            // comparison serves both.
            if (IsActive(engine(), path) != (command == "expect-active")) {
                Fail(step, "the check does not hold");
                co_return;
            }
        } else if (command != "log") {
            // A "log" step does not get here: the line logged at the top of the loop is its whole
            // effect.
            Fail(step, "unknown step");
            co_return;
        }
    }
    engine::Log::Info("Script done");
}
