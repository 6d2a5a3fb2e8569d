/*
 * Checks the timing of the two canvas messages, one that fades and one that moves, by stepping the
 * game to chosen moments of a two-second show.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/widgets/CanvasTextMessage.h"
#include "ui/widgets/CanvasTextMovingMessage.h"

using namespace Engine;

namespace {

using MessagesTest = Testing::EngineTest;

TEST_F(MessagesTest, ASecondShowStartsTheFadeOver) {
    GameObject& object = Spawn(R"({ "template": "Prefabs/UI/NextLevelMessage", "CanvasTextMessage": { "time": 2 } })");
    auto& message = object.RequireComponent<UI::CanvasTextMessage>();
    const Text& text = *object.GetComponentInChildren<Text>();
    EXPECT_EQ(text.Alpha(), 0.0f);

    // The second show begins one second into the first, with the text fully visible, and must drop
    // it back to nearly transparent.
    for (int show = 0; show < 2; ++show) {
        message.Show();
        EXPECT_LT(text.Alpha(), 0.05f);
        StepSeconds(1.0f);
        EXPECT_GT(text.Alpha(), 0.99f);
    }
    StepSeconds(1.1f);
    EXPECT_EQ(text.Alpha(), 0.0f);
}

TEST_F(MessagesTest, AMovingMessageFollowsItsCurveAndReturns) {
    GameObject& object = Spawn(R"({ "RectTransform": {}, "CanvasTextMovingMessage": { "rect": ".", "time": 2,
        "posHide": [0, 100], "posShow": [0, -100], "moveCurve": [[0, 0], [1, 1]] } })");
    const auto& rect = object.RequireComponent<RectTransform>();
    object.RequireComponent<UI::CanvasTextMovingMessage>().Show();
    StepSeconds(1.5f);
    // Three quarters of the way from 100 to -100 is 100 - 0.75 * 200 = -50.
    EXPECT_NEAR(rect.AnchoredPosition().y, -50.0f, 4.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(rect.AnchoredPosition().y, 100.0f);
}

} // namespace
