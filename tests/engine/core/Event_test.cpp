#include "engine/core/Event.h"

#include <vector>

#include <gtest/gtest.h>

using namespace engine;

TEST(EventTest, RaisesInOrderAndRemovalWhileRaisingIsSafe) {
    Event<int> event;
    std::vector<int> seen;
    HandlerId self = 0;
    HandlerId later = 0;
    event.Add([&](int v) { seen.push_back(v * 10 + 1); });
    self = event.Add([&](int v) {
        seen.push_back(v * 10 + 2);
        event.Remove(self);
        event.Remove(later);
    });
    later = event.Add([&](int v) { seen.push_back(v * 10 + 3); });
    EXPECT_TRUE(event.HasSubscribers());
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
}

TEST(EventTest, OwnerRemovesAllItsHandlers) {
    Event<> event;
    int calls = 0;
    int owner = 0;
    event.Add([&] { ++calls; }, &owner);
    event.Add([&] { ++calls; }, &owner);
    event.RemoveAll(&owner);
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.HasSubscribers());
}
