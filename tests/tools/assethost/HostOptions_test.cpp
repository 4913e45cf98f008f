/*
 * Feeds argument lists to ParseHostOptions and checks the outcome, the parsed fields and the error
 * text. Most tests go through Parse, which adds a state folder to the arguments. The rejection
 * lists hold values just outside a range, malformed numbers, missing values and unknown flags.
 * DefaultStateDir is tested apart, with its two inputs passed in directly, so the real environment
 * plays no part.
 */
#include "tools/assethost/HostOptions.h"

#include <gtest/gtest.h>

namespace assethost {
namespace {

ParsedOptions Parse(std::vector<std::string> arguments) {
    // The state flag goes last, so in a case with a bare `--port` it lands where the missing value
    // would be. Such a case must fail whether or not the parser takes it as that value.
    arguments.push_back("--state=/tmp/unused-state");
    return ParseHostOptions(arguments);
}

TEST(HostOptions, DefaultsServeTheContentHostFolderOnAnyPort) {
    const ParsedOptions parsed = Parse({});
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run);
    EXPECT_EQ(parsed.options.root, std::filesystem::path(SPOTWELL_CONTENT_DIR) / "host");
    EXPECT_EQ(parsed.options.port, 0);
    EXPECT_FALSE(parsed.options.logRequests);
    EXPECT_EQ(parsed.options.faults.status, 0);
    // The byte limits are optional values: unset means no cut, while 0 is a real setting that cuts
    // before the first byte.
    EXPECT_FALSE(parsed.options.faults.truncateBytes);
}

TEST(HostOptions, ReadsEveryFlagInBothForms) {
    // Mixes `--flag value` with `--flag=value` in one list, so a wrong step after either form
    // would misread the flags behind it.
    const ParsedOptions parsed = Parse(
        {"--root", "/srv/root", "--port=8443", "--port-file", "/tmp/p", "--log", "--latency-ms", "5",
         "--bandwidth-kbps=64", "--status", "503", "--fail-every", "4", "--truncate-bytes", "0",
         "--drop-after-bytes=123", "--trickle-bytes-per-second", "1100", "--oversize-bytes=3000000000"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.error;
    const HostOptions& options = parsed.options;
    EXPECT_EQ(options.root, "/srv/root");
    EXPECT_EQ(options.port, 8443);
    EXPECT_EQ(options.portFile, "/tmp/p");
    EXPECT_EQ(options.stateDir, "/tmp/unused-state");
    EXPECT_TRUE(options.logRequests);
    EXPECT_EQ(options.faults.latencyMs, 5);
    EXPECT_EQ(options.faults.bandwidthKbps, 64);
    EXPECT_EQ(options.faults.status, 503);
    EXPECT_EQ(options.faults.failEvery, 4);
    EXPECT_EQ(options.faults.truncateBytes, 0u);
    EXPECT_EQ(options.faults.dropAfterBytes, 123u);
    EXPECT_EQ(options.faults.trickleBytesPerSecond, 1100u);
    // 3000000000 is above 2147483647, so the value would not survive a signed 32-bit integer.
    EXPECT_EQ(options.faults.oversizeBytes, 3000000000u);
}

TEST(HostOptions, RejectsBadInput) {
    // Ports end at 65535, and 99 and 600 sit directly on either side of the status range 100 to
    // 599. `80x` has to fail as a whole instead of being read as 80, and `--log=yes` fails because
    // that switch takes no value.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "70000"},
        {"--port", "-1"},
        {"--port", "80x"},
        {"--port"},
        {"--status", "99"},
        {"--status", "600"},
        {"--fail-every", "0"},
        {"--bandwidth-kbps", "0"},
        {"--latency-ms", ""},
        {"--truncate-bytes", "-5"},
        {"--log=yes"},
        {"--bogus"},
        {"--root="},
        {"--trickle-bytes-per-second", "0"},
        {"--oversize-bytes", "0"},
    };
    for (const auto& arguments : bad) {
        const ParsedOptions parsed = Parse(arguments);
        EXPECT_EQ(parsed.outcome, ParseOutcome::Error) << arguments[0];
        EXPECT_FALSE(parsed.error.empty());
    }
    // Help is an outcome of its own, so a caller can tell it from an error.
    EXPECT_EQ(ParseHostOptions({"--help"}).outcome, ParseOutcome::Help);
}

TEST(HostOptions, ReadsTheGameServerAndSignInFlags) {
    // `--sign-in-fault` appears twice, once in each form, and both names must be collected instead
    // of the second replacing the first. The cookie is a single argument whose spaces must be
    // kept.
    const ParsedOptions parsed =
        Parse({"--token-lifetime-s", "0", "--refuse-login", "--login-without-jwt", "--api-status=500",
               "--game-cookie", "three word cookie", "--sign-in-fault", "cancel", "--sign-in-fault=no-name"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::Run) << parsed.error;
    const OnlineServicesOptions& online = parsed.options.online;
    EXPECT_EQ(online.tokenLifetimeSeconds, 0);
    EXPECT_TRUE(online.refuseLogin);
    EXPECT_TRUE(online.loginWithoutJwt);
    EXPECT_EQ(online.apiStatus, 500);
    EXPECT_EQ(online.cookie, "three word cookie");
    EXPECT_EQ(online.signInFaults, (std::set<std::string>{"cancel", "no-name"}));

    // Naming the vector type on the first element lets the compiler deduce the list's type; the
    // later elements are bare braces. A lifetime of 0 was accepted above, so -1 is the first value
    // below the range.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--api-status", "200"},
                                                {"--token-lifetime-s", "-1"},
                                                {"--sign-in-fault", "slow"},
                                                {"--refuse-login=yes"},
                                                {"--game-cookie", ""},
                                                {"--api-status"}}) {
        EXPECT_EQ(Parse(bad).outcome, ParseOutcome::Error) << bad[0];
    }
}

// The first argument counts only when it is an absolute path. Null, empty and relative values all
// fall back to `.local/state` under the home folder, and with neither input the result is an empty
// path.
TEST(HostOptions, StateFolderFollowsTheEnvironment) {
    EXPECT_EQ(DefaultStateDir("/x/state", "/home/p"), "/x/state/spotwell-host");
    EXPECT_EQ(DefaultStateDir(nullptr, "/home/p"), "/home/p/.local/state/spotwell-host");
    EXPECT_EQ(DefaultStateDir("relative", "/home/p"), "/home/p/.local/state/spotwell-host");
    EXPECT_EQ(DefaultStateDir("", "/home/p"), "/home/p/.local/state/spotwell-host");
    EXPECT_TRUE(DefaultStateDir(nullptr, nullptr).empty());
}

}  // namespace
}  // namespace assethost
