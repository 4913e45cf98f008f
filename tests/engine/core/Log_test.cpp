#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LogTest, LinesCarryTheirTimeAndLevel) {
    EXPECT_EQ(Log::Format(LogLevel::Info, 42, "Home scene opened"), "[    42 ms] [info]  Home scene opened");
    EXPECT_EQ(Log::Format(LogLevel::Error, 1234567, "x"), "[1234567 ms] [error] x");
}

TEST(LogTest, AddressesLoseTheirUserPartBeforeTheyAreKept) {
    struct Case {
        const char* text;
        const char* kept;
    };
    for (const Case& c : {
             Case{"Failed https://user:secret@host:8443/a/b", "Failed https://host:8443/a/b"},
             Case{"https://token@host", "https://host"},
             Case{"https://a:b@c/x and http://d:e@f?g=1", "https://c/x and http://f?g=1"},
             Case{"https://host/path/user@example.com", "https://host/path/user@example.com"},
             Case{"mail me at someone@example.com", "mail me at someone@example.com"},
             Case{"cut short https://", "cut short https://"},
         }) {
        EXPECT_EQ(Log::WithoutCredentials(c.text), c.kept);
    }
    Log::SetEcho(false);
    Log::ClearCapture();
    Log::Error("Cannot reach https://user:secret@127.0.0.1:1/firstload.hd");
    EXPECT_FALSE(Log::Contains("secret"));
    EXPECT_TRUE(Log::Contains("https://127.0.0.1:1/firstload.hd"));
}
