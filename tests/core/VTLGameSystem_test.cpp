/*
 * Exercises the on-demand game container and the services reached through it, then the generic
 * singleton base it can be compared with. Each test builds its own bed, and the static accessor
 * has to find or create the container belonging to that bed's engine. Scene loads, delayed actions
 * and destruction take effect as the runner steps frames, so the checks follow a step or a stretch
 * of simulated time.
 */
#include "core/VTLGameSystem.h"

#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;

TEST(VTLGameSystemTest, IsCreatedOnceOnFirstUseAndKeptAcrossScenes) {
    CoreTestBed bed;
    // The second scene builds nothing, so a container found after the load must have survived from
    // before it.
    bed.engine.scenes().Register("Other", [](engine::Engine&) {});
    VTLGameSystem& first = VTLGameSystem::Instance();
    EXPECT_EQ(first.gameObject().name, "GameSystem");
    bed.engine.scenes().LoadScene("Other");
    bed.runner.Step(2);
    EXPECT_EQ(&VTLGameSystem::Instance(), &first);
    int containers = 0;
    // The count covers the loaded scenes together, because a kept object need not sit in the
    // active one. A second container would raise it to 2.
    for (const engine::Scene* scene : bed.engine.LoadedScenes()) {
        for (const auto& root : scene->roots()) containers += root->GetComponent<VTLGameSystem>() ? 1 : 0;
    }
    EXPECT_EQ(containers, 1);
}

TEST(VTLGameSystemTest, AFreshEngineGetsAFreshContainer) {
    {
        // The inner block destroys the first bed before the next is built, so the accessor must
        // not hand back the container of the engine that is gone.
        CoreTestBed bed;
        VTLGameSystem::Instance();
    }
    CoreTestBed bed;
    EXPECT_EQ(&VTLGameSystem::Instance().engine(), &bed.engine);
}

TEST(VTLGameSystemTest, MigrationFlagIsTrueOnlyForAStoredOne) {
    CoreTestBed bed;
    VTLGameSystem& system = VTLGameSystem::Instance();
    // Naming the type of the first pair is enough: the list's element type is deduced from it, and
    // the plain braces after it convert to that type.
    for (auto [stored, expected] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
        // The value is written straight to the store after the container exists, so the getter has
        // to read the store on each call for these cases to pass.
        bed.preferences().SetInt("isMigratedFromOldVersion", stored);
        EXPECT_EQ(system.isMigratedFromOldVersion(), expected) << stored;
    }
    system.SetIsMigratedFromOldVersion(true);
    EXPECT_EQ(bed.preferences().GetInt("isMigratedFromOldVersion"), 1);
    system.SetIsMigratedFromOldVersion(false);
    EXPECT_EQ(bed.preferences().GetInt("isMigratedFromOldVersion"), 0);
}

TEST(VTLGameSystemTest, WaittingForActionRunsAfterThirtyFiveHundredthsOfGameTimeEvenAcrossScenes) {
    CoreTestBed bed;
    bed.engine.scenes().Register("Other", [](engine::Engine&) {});
    int runs = 0;
    VTLGameSystem::Instance().WaittingForAction([&runs] { ++runs; });
    // A null action is accepted and must still do no harm when its delay runs out.
    VTLGameSystem::Instance().WaittingForAction(nullptr);
    bed.engine.scenes().LoadScene("Other");
    bed.runner.RunFor(0.3f);
    // At this point 0.3 s of game time has passed. The next 1.0 s adds nothing at scale 0, and the
    // last 0.1 s brings the total to 0.4 s, past the 0.35 s delay.
    bed.engine.time().timeScale = 0;
    bed.runner.RunFor(1.0f);
    EXPECT_EQ(runs, 0);
    bed.engine.time().timeScale = 1;
    bed.runner.RunFor(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(VTLGameSystemTest, ShowRateMakesANewPromptEachTime) {
    CoreTestBed bed;
    // The template carries a different name, a scale of 2 and an offset on purpose, so the checks
    // below can see that ShowRate renames the prompt and resets its transform.
    bed.engine.templates().Register("Templates/RateSystem",
                                    [](engine::Engine& e, engine::GameObject* parent) -> engine::GameObject& {
                                        engine::GameObject& prompt = e.CreateObject("RatePrefab", parent);
                                        prompt.transform().SetLocalScale({2, 2, 2});
                                        prompt.transform().SetLocalPosition({5, 5, 0});
                                        return prompt;
                                    });
    VTLGameSystem::Instance().ShowRate();
    VTLGameSystem::Instance().ShowRate();
    int prompts = 0;
    for (const auto& root : bed.engine.activeScene().roots()) {
        if (root->name != "RateSystem") continue;
        ++prompts;
        EXPECT_EQ(root->transform().localScale(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(root->transform().localPosition(), engine::Vector3(0, 0, 0));
    }
    EXPECT_EQ(prompts, 2);
}

TEST(VTLGameSystemTest, EachNewContainerRunsItsEnginesServiceAssemblyOnce) {
    CoreTestBed bed;
    int assemblies = 0;
    // The assembly has to be registered before the first Instance call, since creating the
    // container is what runs it.
    VTLGameSystem::SetServiceAssembly(bed.engine, [&assemblies](VTLGameSystem& system) {
        ++assemblies;
        system.gameObject().CreateChild("Service");
    });
    VTLGameSystem& first = VTLGameSystem::Instance();
    VTLGameSystem::Instance();
    EXPECT_EQ(assemblies, 1);
    EXPECT_NE(first.gameObject().FindChild("Service"), nullptr);
    // After the step completes the destruction, the next Instance call builds a new container and
    // runs the assembly again, taking the count from 1 to 2.
    bed.engine.Destroy(first.gameObject());
    bed.runner.Step();
    VTLGameSystem::Instance();
    EXPECT_EQ(assemblies, 2);
}

TEST(VTLGameSystemTest, ShowNoInternetShowsTheLocalisedNoticeWithOneCloseButton) {
    CoreTestBed bed;
    coretest::WriteText(bed.resourceRoot() / "strings-en.xml",
                        "<Resources><string name=\"txt-ok\" text=\"OK\"/>"
                        "<string name=\"txt-no-internet\" text=\"No connection.\"/></Resources>");
    VTLGameSystem::Instance().ShowNoInternet();
    auto& platform =
        dynamic_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Of(bed.engine));
    ASSERT_EQ(platform.dialogs().size(), 1u);
    const engine::NativeDialog& dialog = platform.dialogs()[0];
    EXPECT_EQ(dialog.message, "No connection.");
    // Empty confirm and cancel labels leave the close button as the one way to answer.
    EXPECT_EQ(dialog.confirmLabel, "");
    EXPECT_EQ(dialog.cancelLabel, "");
    EXPECT_EQ(dialog.closeLabel, "OK");
}

// A type with no behaviour of its own, so these tests exercise the template and nothing else.
class Counter : public Singleton<Counter> {};

TEST(SingletonTest, InstanceFindsOneOrCreatesAControllerAndALaterOneLeaves) {
    CoreTestBed bed;
    Counter* made = Counter::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "Controller");
    EXPECT_EQ(Counter::Instance(), made);
    engine::GameObject& extra = bed.engine.CreateObject("Extra");
    // The later instance takes its whole object with it, unlike the settings component, whose
    // object stays behind.
    extra.AddComponent<Counter>();
    bed.runner.Step();
    EXPECT_EQ(bed.engine.Find("Extra"), nullptr);
    EXPECT_EQ(Counter::Instance(), made);
}

TEST(SingletonTest, InstanceFindsOneAlreadyInTheScene) {
    CoreTestBed bed;
    // Placed before the first Instance call, so the accessor must find this one instead of
    // creating a Controller.
    Counter& placed = bed.engine.CreateObject("Placed").AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), &placed);
}

}  // namespace
