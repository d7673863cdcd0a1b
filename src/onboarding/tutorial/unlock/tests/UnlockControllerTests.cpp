/*
 * Drives an `UnlockController` by hand through two subjects, one for what is seen and one for the
 * time passed, so that no test waits on a real clock.
 */
#include "onboarding/tutorial/unlock/UnlockController.h"

#include <gtest/gtest.h>

namespace Zorbel::Tutorial {
namespace {

struct TutorialUnlock : testing::Test {
    /// Camera frames of a quarter of a second.
    void Watch(bool isSeen, float seconds) {
        // Sight comes before time in each frame, so a frame's quarter second already counts
        // towards the countdown that its value started. 1.5 seconds make six frames.
        for (float time = 0; time < seconds; time += 0.25f) {
            seen.OnNext(isSeen);
            ticker.OnNext(0.25f);
        }
    }

    rx::Subject<bool> seen;
    rx::Subject<float> ticker;
    UnlockController controller{seen, {.completion = 2, .tipTrigger = 5}, ticker};
    int completions = 0;
    rx::Subscription counting = controller.UnlockCompleted().Subscribe([this] { ++completions; });
};

TEST_F(TutorialUnlock, CompletesOnceAfterAnUnbrokenHold) {
    Watch(true, 1.5f);
    Watch(false, 0.25f);
    Watch(true, 1.5f);
    // The two holds add up to 3 seconds, more than the 2 required, but the lost frame between them
    // started the count anew. One more second makes 2.5 unbroken.
    EXPECT_EQ(completions, 0);
    Watch(true, 1);
    EXPECT_EQ(completions, 1);

    Watch(false, 20);
    Watch(true, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller.Help().Value(), PanelState::Prompt);
}

TEST_F(TutorialUnlock, HelpGoesFurtherWithEachUnbrokenLossAndNeverBack) {
    // A minute before the first value of `seen` must not count as a loss.
    ticker.OnNext(60);
    Watch(false, 4.5f);
    Watch(true, 1);
    Watch(false, 4.5f);
    EXPECT_EQ(controller.Help().Value(), PanelState::Prompt);
    Watch(false, 1);
    Watch(true, 1);
    Watch(false, 4.5f);
    // 4.5 and 1 second of loss ran on to 5.5 and passed the limit of 5 once. The 4.5 after the
    // next sighting fall short of it.
    EXPECT_EQ(controller.Help().Value(), PanelState::CheckLighting);
    Watch(false, 20);
    Watch(true, 2.5f);
    EXPECT_EQ(controller.Help().Value(), PanelState::GetParent);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Zorbel::Tutorial
