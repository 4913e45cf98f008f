// Network reachability: forced modes, loopback hosts counting as reachable, and the once-a-second probe.
#include "engine/io/Reachability.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Stands in for the network and the clock: tests set the answers, move time by hand instead of
// sleeping, and read the counters to see how often the system was asked.
struct FakeSystem {
    bool localNetwork = false;
    std::vector<std::string> loopbackHosts;
    int interfaceProbes = 0;
    int hostLookups = 0;
    // Starts at the clock's zero point, so the first query has to probe even though no time has
    // passed.
    std::chrono::steady_clock::time_point clock{};

    // The three functions hold a pointer to this object, so later changes to its fields take
    // effect in a Reachability already built. The object must therefore outlive it and stay in
    // place.
    ReachabilityProbe Probe() {
        return {[this] {
                    ++interfaceProbes;
                    return localNetwork;
                },
                [this](const std::string& host) {
                    ++hostLookups;
                    // Compares whole strings, so a lookup succeeds only if port and path were
                    // removed from the address first.
                    return std::find(loopbackHosts.begin(), loopbackHosts.end(), host) != loopbackHosts.end();
                },
                [this] { return clock; }};
    }
};

TEST(ReachabilityTest, ForcedModesOverrideTheSystem) {
    FakeSystem system;
    // Set against the forced mode in both halves of the test, so an answer taken from the system
    // would be the wrong one.
    system.localNetwork = true;
    Reachability offline(Reachability::ModeFromText("offline"), {}, system.Probe());
    EXPECT_EQ(offline.Current(), NetworkReachability::NotReachable);
    system.localNetwork = false;
    Reachability online(Reachability::ModeFromText("online"), {}, system.Probe());
    EXPECT_EQ(online.Current(), NetworkReachability::ReachableViaLocalNetwork);
    // Forced modes do not merely override the interface probe, they skip it.
    EXPECT_EQ(system.interfaceProbes, 0);
    EXPECT_EQ(Reachability::ModeFromText("auto"), NetworkMode::Auto);
    // Mode names are case-sensitive, and an unknown one falls back to Auto instead of failing.
    EXPECT_EQ(Reachability::ModeFromText("Offline"), NetworkMode::Auto);
}

TEST(ReachabilityTest, LoopbackHostIsReachableWithoutNetwork) {
    FakeSystem system;
    system.loopbackHosts = {"127.0.0.1"};
    // One loopback host in the list is enough, even behind a remote one.
    Reachability withHost(NetworkMode::Auto, {"https://cdn.example.com/x", "http://127.0.0.1:8765/api"},
                          system.Probe());
    EXPECT_EQ(withHost.Current(), NetworkReachability::ReachableViaLocalNetwork);
    Reachability remoteOnly(NetworkMode::Auto, {"https://cdn.example.com"}, system.Probe());
    EXPECT_EQ(remoteOnly.Current(), NetworkReachability::NotReachable);
    system.localNetwork = true;
    // Moves past the one-second cache; without this the NotReachable answer just given would still
    // hold.
    system.clock += std::chrono::seconds(2);
    EXPECT_EQ(remoteOnly.Current(), NetworkReachability::ReachableViaLocalNetwork);
}

TEST(ReachabilityTest, ProbeIsCachedForASecondAndHostsResolvedOnce) {
    FakeSystem system;
    Reachability reachability(NetworkMode::Auto, {"localhost:8080"}, system.Probe());
    // Sixty steps of 10 ms make 600 ms, and the last query comes at 590 ms, still within the
    // second covered by the first probe.
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_FALSE(reachability.IsReachable());
        system.clock += std::chrono::milliseconds(10);
    }
    EXPECT_EQ(system.interfaceProbes, 1);
    system.clock += std::chrono::seconds(1);
    reachability.Current();
    EXPECT_EQ(system.interfaceProbes, 2);
    // The second probe at 1.6 s did not resolve the host again: lookups are not repeated with the
    // interface check.
    EXPECT_EQ(system.hostLookups, 1);

    reachability.SetMode(NetworkMode::Offline);
    system.localNetwork = true;
    EXPECT_FALSE(reachability.IsReachable());
}

TEST(ReachabilityTest, HostOfUrlsAndHostNames) {
    struct Case {
        const char* text;
        const char* host;
    };
    // A colon does not always start a port: "::1" has several and is returned whole, while an IPv6
    // address with a port needs brackets, which are removed. User name and password before the "@"
    // are dropped too.
    const Case cases[] = {
        {"example.com", "example.com"},
        {"example.com:8080", "example.com"},
        {"http://127.0.0.1:8765/uploads", "127.0.0.1"},
        {"https://user:pw@host.test/p?q=1", "host.test"},
        {"http://[::1]:8080/", "::1"},
        {"::1", "::1"},
        {"https://localhost", "localhost"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Reachability::HostOf(c.text), c.host) << c.text;
}

TEST(ReachabilityTest, SystemResolvesLoopbackNames) {
    EXPECT_TRUE(Reachability::SystemResolvesToLoopback("127.0.0.1"));
    EXPECT_TRUE(Reachability::SystemResolvesToLoopback("127.8.9.10"));
    EXPECT_TRUE(Reachability::SystemResolvesToLoopback("::1"));
    EXPECT_TRUE(Reachability::SystemResolvesToLoopback("localhost"));
    // A numeric address from the range reserved for documentation, so the answer needs no name
    // server.
    EXPECT_FALSE(Reachability::SystemResolvesToLoopback("192.0.2.1"));
    EXPECT_FALSE(Reachability::SystemResolvesToLoopback(""));
}

}  // namespace
}  // namespace engine
