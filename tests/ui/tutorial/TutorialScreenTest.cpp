/*
 * Checks that showing and hiding tutorial steps in quick succession leaves just the last plate
 * visible, at its end position.
 */
#include "ui/tutorial/TutorialScreen.h"

#include "framework/data/GameEnums.h"
#include "support/EngineTest.h"

using namespace Engine;
using Infrastructure::TutorialType;

namespace {

using TutorialScreenTest = Testing::EngineTest;

TEST_F(TutorialScreenTest, StepsInQuickSuccessionLeaveOnlyTheLastPlate) {
    GameObject& object = Spawn(R"({ "template": "Prefabs/UI/TutorialScreen" })");
    auto& screen = object.RequireComponent<UI::TutorialScreen>();
    screen.SetActive(true);
    const GameObject& blob = *object.Find("BlobPlate");
    const GameObject& snake = *object.Find("SnakePlate");

    // Hiding must also be accepted before any step has been shown.
    screen.HideCurrent();
    for (const TutorialType type : {TutorialType::Snake, TutorialType::Blob}) {
        screen.ShowTutorialStep(type);
        // Two frames are far less than the second stepped below, in which a leftover animation
        // could still move or switch off a plate.
        Step(2);
        screen.HideCurrent();
        EXPECT_FALSE(screen.IsCurrentTutorialStepActive());
    }
    screen.ShowTutorialStep(TutorialType::Blob);
    StepSeconds(1.0f);

    EXPECT_TRUE(screen.IsCurrentTutorialStepActive());
    EXPECT_FALSE(snake.IsActiveSelf());
    EXPECT_TRUE(blob.IsActiveSelf());
    EXPECT_TRUE(Testing::Near(blob.Position(), object.Find("PlateEnd")->Position()));
    EXPECT_THROW(screen.ShowTutorialStep(TutorialType::None), std::out_of_range);
}

} // namespace
