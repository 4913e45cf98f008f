#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
  public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    int updates = 0;

  protected:
    void Awake() override { calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { calls.push_back(id_ + ".OnEnable"); }
    void Start() override { calls.push_back(id_ + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id_ + ".OnDestroy"); }

  private:
    std::string id_;
};

// Finds a sibling in Awake: only works when the scene is created as a whole.
class SiblingFinder : public Component {
  public:
    bool foundInAwake = false;

  protected:
    void Awake() override { foundInAwake = gameObject().GetComponent<Recorder>() != nullptr; }
};

class Thrower : public Component {
  public:
    int frames = 0;

  protected:
    void Update() override {
        if (++frames == 2) throw std::runtime_error("boom in frame two");
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    Engine engine;
    HeadlessRunner runner{engine};
};

TEST_F(LifecycleTest, CallsArriveInOrderAndStartPrecedesFirstUpdate) {
    GameObject& object = engine.CreateObject("A");
    Recorder& recorder = object.AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    runner.Step(3);
    EXPECT_EQ(recorder.updates, 3);
    object.SetActive(false);
    runner.Step(2);
    EXPECT_EQ(recorder.updates, 3);
    object.SetActive(true);
    engine.Destroy(object);
    runner.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable",
                                               "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

class Ticker : public Component {
  public:
    explicit Ticker(std::string id) : id_(std::move(id)) {}

  protected:
    void Update() override { calls.push_back(id_); }

  private:
    std::string id_;
};

class Idle : public Component {};

// Components without per-frame work leave the update pass; those with it keep their order.
TEST_F(LifecycleTest, UpdatesKeepCreationOrderAmongComponentsWithoutPerFrameWork) {
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<Idle>();
    object.AddComponent<Ticker>("1");
    GameObject& doomed = engine.CreateObject("B");
    doomed.AddComponent<Idle>();
    doomed.AddComponent<Ticker>("2");
    object.AddComponent<Idle>();
    object.AddComponent<Ticker>("3");
    runner.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
    calls.clear();
    engine.Destroy(doomed);
    object.AddComponent<Idle>();
    object.AddComponent<Ticker>("4");
    runner.Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "3", "4", "1", "3", "4", "1", "3", "4"}));
}

TEST_F(LifecycleTest, SceneBuilderCreatesEveryComponentBeforeAnyAwake) {
    SiblingFinder* finder = nullptr;
    engine.scenes().Register("S", [&](Engine& e) {
        GameObject& o = e.CreateObject("O");
        finder = &o.AddComponent<SiblingFinder>();
        o.AddComponent<Recorder>("r");
    });
    engine.scenes().LoadScene("S");
    runner.Step();
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->foundInAwake);
}

class SelfDeactivating : public Recorder {
  public:
    SelfDeactivating() : Recorder("s") {}

  protected:
    void Awake() override {
        Recorder::Awake();
        gameObject().SetActive(false);
    }
};

TEST_F(LifecycleTest, AwakeThatDeactivatesItsObjectGetsNoUnpairedDisable) {
    GameObject& object = engine.CreateObject("S");
    object.AddComponent<SelfDeactivating>();
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    GameObject& parent = engine.CreateObject("P");
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredChildrenFirstAndReferencesTurnToNone) {
    GameObject& parent = engine.CreateObject("P");
    parent.AddComponent<Recorder>("p");
    GameObject& child = parent.CreateChild("C");
    Recorder& childRecorder = child.AddComponent<Recorder>("c");
    Ref<GameObject> parentRef = parent.ref();
    Ref<Recorder> childRef = RefTo(&childRecorder);
    calls.clear();

    engine.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_EQ(engine.Find("P"), nullptr);
    runner.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(childRef, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

// Leaves something behind on its dying object, as a component that spawns a remnant might.
class LeavesRemnants : public Component {
  protected:
    void OnDestroy() override {
        gameObject().CreateChild("Remnant").AddComponent<Recorder>("remnant");
        gameObject().AddComponent<Recorder>("late");
    }
};

TEST_F(LifecycleTest, WhatOnDestroyAddsToTheDyingObjectIsDestroyedWithIt) {
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<LeavesRemnants>();
    runner.Step();
    engine.Destroy(object);
    runner.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remnant.Awake", "remnant.OnEnable", "late.Awake",
                                               "late.OnEnable", "late.OnDisable", "late.OnDestroy",
                                               "remnant.OnDisable", "remnant.OnDestroy"}));
    EXPECT_EQ(engine.Find("Remnant"), nullptr);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheNextFrameRuns) {
    Thrower& thrower = engine.CreateObject("T").AddComponent<Thrower>();
    runner.Step(4);
    EXPECT_EQ(thrower.frames, 4);
    auto lines = Log::Captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "boom in frame two");
}

TEST_F(LifecycleTest, SceneSwitchHappensAtFrameEndAndKeptObjectsSurvive) {
    engine.scenes().Register("One", [](Engine& e) { e.CreateObject("InOne").AddComponent<Recorder>("one"); });
    engine.scenes().Register("Two", [](Engine& e) { e.CreateObject("InTwo"); });
    engine.scenes().LoadScene("One");
    runner.Step(30);
    GameObject& kept = engine.CreateObject("Kept");
    engine.DontDestroyOnLoad(kept);
    EXPECT_GT(engine.time().timeSinceLevelLoad, 0.4);

    engine.scenes().LoadScene("Two");
    EXPECT_NE(engine.Find("InOne"), nullptr);
    runner.Step();
    EXPECT_EQ(engine.Find("InOne"), nullptr);
    EXPECT_NE(engine.Find("InTwo"), nullptr);
    EXPECT_NE(engine.Find("Kept"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Two");
    EXPECT_DOUBLE_EQ(engine.time().timeSinceLevelLoad, 0.0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "one.OnDestroy"), calls.end());

    engine.scenes().LoadScene("Missing");
    runner.Step();
    EXPECT_EQ(engine.scenes().activeSceneName(), "Two");
    EXPECT_TRUE(Log::Contains("Missing"));
}

TEST_F(LifecycleTest, FindsByNameTypeAndPath) {
    GameObject& root = engine.CreateObject("Root");
    GameObject& panel = root.CreateChild("Panel");
    GameObject& button = panel.CreateChild("Button");
    Recorder& recorder = button.AddComponent<Recorder>("b");
    EXPECT_EQ(root.FindChild("Panel/Button"), &button);
    EXPECT_EQ(root.FindChild("Panel/Nope"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &recorder);
    EXPECT_EQ(button.GetComponentInParent<Recorder>(), &recorder);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &recorder);
    panel.SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(engine.Find("Button"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &recorder);
}

struct Tint : Component {
    int value = 0;
    SW_CLONEABLE(Tint)
};

TEST_F(LifecycleTest, TemplatesBuildByPathAndLiveObjectsClone) {
    engine.templates().Register("Templates/Thing", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.CreateObject("Thing", parent);
        o.AddComponent<Tint>().value = 7;
        o.CreateChild("Inner").AddComponent<Tint>().value = 8;
        return o;
    });
    GameObject* made = engine.Instantiate("Templates/Thing");
    ASSERT_NE(made, nullptr);
    GameObject* copy = engine.Instantiate(*made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, made);
    EXPECT_EQ(copy->GetComponent<Tint>()->value, 7);
    EXPECT_EQ(copy->FindChild("Inner")->GetComponent<Tint>()->value, 8);
    EXPECT_EQ(engine.Instantiate("Templates/Unknown"), nullptr);
    EXPECT_TRUE(Log::Contains("Templates/Unknown"));
}

}  // namespace
