// The engine: owns the scenes, clocks, routines and delayed calls, and runs one frame at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

class FrameSystem;

class Engine {
  public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine of the running game, for the few static entry points that need one (the
    // "created on first use" services): the one its owner made current, none once it is cleared.
    static Engine* Current();
    // Its owner makes an engine current and clears it (none) before the engine ends; an engine that
    // ends while current clears it itself.
    static void SetCurrent(Engine* engine);

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    Invoker& invoker() { return invoker_; }
    Templates& templates() { return templates_; }
    Random& random() { return random_; }

    // A new root object of the active scene, or a child of `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds a registered template; none (with an error line) when the path is unknown.
    GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
    // A copy of a live object and its descendants; components copy through Component::Clone.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destruction happens at the end of the frame; references read as none from then on.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object (and its descendants) across scene changes.
    void DontDestroyOnLoad(GameObject& object);

    // The first active object of that name in the loaded scenes.
    GameObject* Find(std::string_view name) const;
    // The first active and enabled component of a type in the loaded scenes, hierarchy order.
    template <class T>
    T* FindObjectOfType() const {
        for (const Scene* scene : LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                for (T* found : root->GetComponentsInChildren<T>()) {
                    if (found->isActiveAndEnabled()) return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        for (const Scene* scene : LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) {
                    if (includeInactive || found->isActiveAndEnabled()) all.push_back(found);
                }
            }
        }
        return all;
    }
    Scene& activeScene() { return *scenes_.active_; }
    std::vector<const Scene*> LoadedScenes() const { return {scenes_.active_.get(), &scenes_.kept_}; }

    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);
    // Whether any system waits for work outside the main thread (see FrameSystem).
    bool AwaitsOutsideWork() const;
    // Seconds until the game can change without input: 0 when a routine waits for a frame, a
    // condition or another routine, or a system moves by itself; else until the earliest timed
    // routine or delayed call; infinity when nothing waits. What else changes the game comes as an
    // event or as outside work.
    double SecondsUntilNextChange() const;

    // One whole frame of `unscaledDelta` seconds. The phases, in order:
    //  1. clocks advance, then systems' BeginFrame: input and worker results are in before game code;
    //  2. Start of new components, then every Update (exceptions are logged, the frame goes on);
    //  3. timed routines, then delayed calls: they see this frame's Update results;
    //  4. systems' Animate: tweens and animators apply on top of what game code set;
    //  5. the scene switch, so that the new scene is laid out and drawn in its first frame;
    //  6. systems' Layout and Draw;
    //  7. deferred destruction, then systems' EndFrame (stored state is written last).
    void Frame(float unscaledDelta);

    // Counts the changes to what the interface shows: transforms, objects made, destroyed,
    // activated or reordered, components added, enabled or destroyed, and every setter of a
    // widget's look. A frame that finds the count where the last drawn frame left it has nothing
    // new to lay out or draw.
    void MarkChanged() { ++changeCount_; }
    uint64_t changeCount() const { return changeCount_; }

    void SetApplicationPaused(bool paused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Objects built inside a construction scope are created (Awake, OnEnable) together when the
    // outermost scope ends, so that a component can find its siblings when it is created.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

  private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void Awaken(Component& component);
    void ActivationChanged(GameObject& object, bool nowActive);
    void RunStarts();
    void RunUpdates();
    void CompactUpdaters();
    void ForgetUpdater(Component& component);
    void SwitchSceneIfRequested();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyChildrenNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyScene(Scene& scene);
    GameObject& CloneInto(const GameObject& original, GameObject* parent);

    Time time_;
    SceneManager scenes_;
    RoutineScheduler routines_{time_};
    Invoker invoker_{time_};
    Templates templates_;
    Random random_;
    std::vector<FrameSystem*> systems_;

    std::vector<Component*> components_;  // creation order; entries become null when destroyed
    // The components that Update calls, in creation order; an entry becomes null when destroyed or
    // found to have no per-frame work.
    std::vector<Component*> updaters_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int constructionDepth_ = 0;
    uint64_t changeCount_ = 0;
    bool quitRequested_ = false;
};

// Builds objects inside a construction scope.
class ConstructionScope {
  public:
    explicit ConstructionScope(Engine& engine) : engine_(engine) { engine_.BeginConstruction(); }
    ~ConstructionScope() { engine_.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

  private:
    Engine& engine_;
};

}  // namespace engine
