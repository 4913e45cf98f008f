/*
 * Checks that a VTLFirebaseLog component sends its text once, by way of the game system's
 * analytics manager, to both analytics services.
 */
#include "online/VTLFirebaseLog.h"

#include <gtest/gtest.h>

#include "AnalyticsTestFolder.h"
#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "online/CloudAnalytics.h"
#include "online/VTLFireBaseManager.h"

TEST(VTLFirebaseLog, SendsItsTextOnceThroughTheGameSystem) {
    engine::Log::SetEcho(false);
    AnalyticsTestFolder folder;
    engine::Engine engine;
    engine::Engine::SetCurrent(&engine);
    CoreServices::Install(engine, std::make_unique<engine::DataFolder>(folder.path));
    CoreServices::Install(engine, std::make_unique<engine::Preferences>(folder.path / "preferences.json"));
    // The assembly sets up only the analytics manager, the one game service this test needs, and
    // has to be registered before the first step.
    VTLGameSystem::SetServiceAssembly(engine, [](VTLGameSystem& system) {
        engine::GameObject& sender = system.gameObject().CreateChild("FirebaseManager");
        system.fireBaseManager = engine::RefTo(&sender.AddComponent<VTLFireBaseManager>());
    });
    engine::HeadlessRunner runner(engine);
    engine.CreateObject("Log").AddComponent<VTLFirebaseLog>().log = "Arrived Credits screen";
    runner.Step(3);
    // Lets the background check finish before the engine and folder are destroyed.
    CloudAnalytics::Platform().WaitForDependencyCheck();

    const auto events = folder.Events();
    // One text gives one event per service, so a repeat during the three steps would make four.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Arrived Credits screen");
    EXPECT_EQ(events[1].name, "Arrived Credits screen");
}
