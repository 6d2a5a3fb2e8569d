/*
 * Tests the swinging multiplier on its own, in a reward offer spawned without the rest of the
 * game. The fixture gives it five slot values and a base reward of 10, and the tests compare its
 * current value with the labels and the callback.
 */
#include "ui/minigame/MultiplyMiniGame.h"

#include "engine/ui/Text.h"
#include "framework/configs/MiniGamesConfig.h"
#include "support/EngineTest.h"

#include <set>

using namespace Engine;

namespace {

class MultiplyMiniGameTest : public Testing::EngineTest {
protected:
    MultiplyMiniGameTest() {
        game.Construct({{2, 3, 7, 4, 5}, "x"});
        game.StartGame(10);
    }

    std::string Label(std::string_view name) const { return offer.Find(name)->RequireComponent<Text>().GetText(); }

    // Must stay declared before `game`, which is looked up inside it. Both are ready when the
    // constructor body runs.
    GameObject& offer = Spawn(R"({ "template": "Prefabs/UI/RewardOffer", "Canvas": {} })");
    UI::MultiplyMiniGame& game = *offer.GetComponentInChildren<UI::MultiplyMiniGame>();
};

TEST_F(MultiplyMiniGameTest, TheSwingReachesEverySlotEvenWhileTimeStandsStill) {
    EXPECT_EQ(Label("Slot3/Value"), "x7");
    // At a time scale of 0 the swing can move only if it uses unscaled time.
    Time::SetScale(0.0f);
    std::set<int> values;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        values.insert(game.CurrentMultiplierValue());
    }
    EXPECT_EQ(values, (std::set<int>{2, 3, 4, 5, 7}));
}

TEST_F(MultiplyMiniGameTest, AStopAtAnyMomentKeepsWhatTheLabelsShowed) {
    // Stops after 1 to 39 frames, to catch the swing at many positions. The frames after the stop
    // would reveal a label that keeps moving: on the value 7 they must still read "x7" and "+70".
    for (int frames = 1; frames < 40; ++frames) {
        game.StartGame(10);
        Step(frames);
        game.StopGame();
        Step(3);
        ASSERT_EQ(Label("Multiplier"), "x" + std::to_string(game.CurrentMultiplierValue()));
        ASSERT_EQ(Label("MultipliedReward"), "+" + std::to_string(10 * game.CurrentMultiplierValue()));
    }
}

TEST_F(MultiplyMiniGameTest, TheBadResultComesOnceAtTheFirstSlot) {
    std::vector<int> results;
    Step();
    game.StartDisposeWhenBadResultReached([&] { results.push_back(game.CurrentMultiplierValue()); });
    StepSeconds(5.0f);
    // One entry proves a single call in the five seconds, and its value, 2, that the swing was on
    // the first slot.
    EXPECT_EQ(results, std::vector<int>{2});
}

} // namespace
