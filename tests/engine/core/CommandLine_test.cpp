#include "engine/core/CommandLine.h"

#include <map>

#include <gtest/gtest.h>

using namespace engine;

namespace {
EnvironmentReader Env(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}
}  // namespace

TEST(CommandLineTest, FlagsWinOverEnvironment) {
    auto parsed =
        ParseCommandLine({"--frames", "10", "--data-dir", "/tmp/x", "--set", "asset-host=https://a:1"},
                         Env({{"SPOTWELL_HEADLESS", "1"}, {"SPOTWELL_FRAMES", "99"}}));
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 10);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/x");
    ASSERT_EQ(parsed.options.settings.size(), 1u);
    EXPECT_EQ(parsed.options.settings[0].second, "https://a:1");
}

TEST(CommandLineTest, BadInputGivesAClearError) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    for (const Case& c : std::vector<Case>{{{"--frames", "ten"}, "whole number"},
                                           {{"--frames"}, "needs a value"},
                                           {{"--set", "novalue"}, "key=value"},
                                           {{"--bogus"}, "Unknown option"}}) {
        auto parsed = ParseCommandLine(c.args, Env({}));
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos) << parsed.error;
    }
    EXPECT_NE(ParseCommandLine({}, Env({{"SPOTWELL_FRAMES", "-3"}})).error, "");
}
