/*
 * Follows one banner from opening to closing and checks that VTLGameplayPositionBaseOnAd passes
 * each change to the layout it refers to. It also checks that the follower holds its event
 * subscription only while its screen is active.
 */
#include "online/VTLGameplayPositionBaseOnAd.h"

#include <gtest/gtest.h>

#include "online/IAdBannerLayout.h"
#include "tests/online/AdTestBed.h"

namespace {

using adtest::AdTestBed;

// Stands in for the gameplay pictures' layout: notes each change of the banner room.
class PictureLayout : public engine::Component, public IAdBannerLayout {
  public:
    std::vector<bool> rooms;
    void PositioningBaseOnAdBanner(bool hasBanner) override { rooms.push_back(hasBanner); }
};

TEST(VTLGameplayPositionBaseOnAd, FollowsTheBannerWhileActiveAndHidesItWhenItReportsGone) {
    AdTestBed bed;
    engine::GameObject& screen = bed.engine.CreateObject("GamePlay");
    auto& layout = screen.AddComponent<PictureLayout>();
    auto& follower = screen.AddComponent<VTLGameplayPositionBaseOnAd>();
    follower.scale = engine::RefTo<engine::Component>(&layout);
    // Taken once the follower is active, so the count includes its subscription. Comparing with
    // before - 1 later works however many other subscribers there are.
    const size_t before = VTLTapdaqAdapter::onBannerOpened.SubscriberCount();

    bed.StartAdverts();
    EXPECT_EQ(layout.rooms, (std::vector<bool>{true}));
    engine::GameObject* banner = bed.Find("AdLayer/Banner");
    ASSERT_TRUE(banner && banner->activeInHierarchy());

    bed.adapter().AdClosed({VTLTapdaqAdapter::BANNER_TYPE, "", "default", {}});
    bed.Step();
    EXPECT_EQ(layout.rooms, (std::vector<bool>{true, false}));
    EXPECT_EQ(bed.noted.back(), "banner gone");
    EXPECT_FALSE(banner->activeInHierarchy());

    screen.SetActive(false);
    EXPECT_EQ(VTLTapdaqAdapter::onBannerOpened.SubscriberCount(), before - 1);
    bed.adapter().SetShowBanner(true, VTLTapdaqAdapter::BannerPosition::Bottom);
    bed.Step();
    // The banner is requested again, but the inactive follower no longer listens, so no third
    // entry appears.
    EXPECT_EQ(layout.rooms.size(), 2u);
    bed.engine.Destroy(screen);
    bed.Step();
    // Destroying a screen that is already inactive must not unsubscribe a second time.
    EXPECT_EQ(VTLTapdaqAdapter::onBannerOpened.SubscriberCount(), before - 1);
}

}  // namespace
