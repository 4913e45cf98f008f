// The rating dialogs' shared active switch, as each dialog offers it.
#include "online/RateDialogTexts.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "online/VTLFeedDialog.h"
#include "online/VTLRateDialog.h"
#include "online/VTLRatingService.h"
#include "online/VTLStoreRateDialog.h"
#include "tests/core/CoreTestBed.h"

namespace {

// Counts the OnDisable calls, so a needless second switch-off shows up even though activeSelf()
// reads false either way.
class DisableCounter : public engine::Component {
  public:
    int disables = 0;

  protected:
    void OnDisable() override { ++disables; }
};

TEST(RateDialogTexts, EveryDialogsSwitchChangesAnObjectOnlyWhenItsStateDiffers) {
    coretest::CoreTestBed bed;
    using Switch = void (*)(engine::GameObject*, bool);
    // The four SetActiveText functions share one signature, so plain function pointers hold them
    // and one loop body puts each through the same steps.
    const Switch switches[] = {&VTLRateDialog::SetActiveText, &VTLStoreRateDialog::SetActiveText,
                               &VTLFeedDialog::SetActiveText, &VTLRatingService::SetActiveText};
    for (const Switch setActive : switches) {
        engine::GameObject& text = bed.engine.CreateObject("Text");
        auto& counter = text.AddComponent<DisableCounter>();
        setActive(&text, true);
        setActive(&text, false);
        setActive(&text, false);
        EXPECT_FALSE(text.activeSelf());
        // Two calls with false gave one disable: the second found the object already inactive and
        // left it alone.
        EXPECT_EQ(counter.disables, 1);
        setActive(&text, true);
        EXPECT_TRUE(text.activeSelf());
        // A null object must be accepted without a crash.
        setActive(nullptr, true);
    }
}

}  // namespace
