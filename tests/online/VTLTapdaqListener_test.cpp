/*
 * Sends the listener a fixed run of video outcomes and checks which registered functions and
 * one-shot actions they reach. The callback list and the action are static and outlive a test bed,
 * so the test removes the sets it added.
 */
#include "online/VTLTapdaqListener.h"

#include <gtest/gtest.h>

#include "tests/online/AdTestBed.h"

namespace {

using adtest::AdTestBed;

std::vector<std::string> calls;
void Success() { calls.push_back("success"); }
void Failed() { calls.push_back("failed"); }
void Rewarded() { calls.push_back("rewarded"); }
void Other() { calls.push_back("other"); }

TEST(VTLTapdaqListener, RegisteredCallbacksAndTheOneShotActionFollowTheStaticEvents) {
    AdTestBed bed;
    bed.StartAdverts();
    auto* listener = bed.videos().gameObject().GetComponent<VTLTapdaqListener>();
    ASSERT_NE(listener, nullptr);
    calls.clear();
    VTLTapdaqListener::AddVideoCallBack(Other, Other, Other);
    VTLTapdaqListener::AddVideoCallBack(Success, Failed, Rewarded);
    // A repeated set is not added again, so the list holds 2 sets, not 3.
    VTLTapdaqListener::AddVideoCallBack(Success, Failed, Rewarded);
    EXPECT_EQ(VTLTapdaqListener::ListVideoCallBack.size(), 2u);
    int boosts = 0;
    VTLTapdaqListener::OnVideoCompleteFreeBoostIcon = [&boosts] { ++boosts; };

    VTLTapdaqAdapter::OnVideoRewarded.Raise();
    listener->OnAdmobVideoComplete(true);
    listener->OnAdmobVideoComplete(true);
    VTLTapdaqListener::OnVideoCompleteFreeBoostIcon = [&boosts] { ++boosts; };
    // A failed video uses the action up without running it, so the next success finds none and
    // boosts stays at 1.
    listener->OnAdmobVideoComplete(false);
    listener->OnAdmobVideoComplete(true);
    EXPECT_EQ(boosts, 1);
    // "other" is absent: of the two sets in the list, the one added last gets the calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"rewarded", "success", "success", "failed", "success"}));
    EXPECT_EQ(bed.Count("video complete"), 3);
    EXPECT_EQ(bed.Count("video failed"), 1);

    VTLTapdaqListener::RemoveVideoCallBack(Success, Failed, Rewarded);
    VTLTapdaqListener::RemoveVideoCallBack(Success, Failed, Rewarded);
    EXPECT_EQ(VTLTapdaqListener::ListVideoCallBack.size(), 1u);
    VTLTapdaqListener::RemoveVideoCallBack(Other, Other, Other);
    EXPECT_TRUE(VTLTapdaqListener::ListVideoCallBack.empty());
}

}  // namespace
