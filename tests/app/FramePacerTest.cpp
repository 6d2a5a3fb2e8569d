/*
 * Simulates ten seconds of a loop that draws, waits and takes frames, and checks both the frame
 * total and the picture rate.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacerTest, KeepsSixtyFramesASecondAtWhateverRatePicturesCome) {
    // A picture costing 0.025 s gives 40 pictures a second but still 600 frames. At 0.5 s the 20
    // pictures yield 120 frames, 6 each, so catching up is limited.
    const struct {
        double pictureCost;
        int targetRate;
        int frames;
        float pictureRate;
    } cases[] = {
        {0.002, 60, 600, 60}, {1.0 / 144, 60, 600, 60}, {0.025, 60, 600, 40}, {0.002, 30, 600, 30}, {0.5, 60, 120, 2},
    };
    for (const auto& expected : cases) {
        App::FramePacer pacer;
        int frames = 0;
        for (double now = 0.0; now < 10.0;) {
            const double seconds = expected.pictureCost;
            pacer.Pass(seconds);
            const double wait = pacer.SecondsToWait(expected.targetRate);
            pacer.Pass(wait);
            now += seconds + wait;
            frames += pacer.TakeFrames();
        }
        EXPECT_NEAR(frames, expected.frames, 3) << expected.pictureCost;
        EXPECT_NEAR(pacer.PictureRate(), expected.pictureRate, 1.0f) << expected.pictureCost;
    }
}

} // namespace
