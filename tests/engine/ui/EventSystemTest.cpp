/*
 * Drives the UI's event system with queued touches and keys, and checks which object hears what.
 * Input waits in a queue until a step hands it out, so a test queues, steps and then reads the
 * words its probes have gathered. The fixture puts a probe on a default square in the middle of a
 * canvas; objects spawned later under the same canvas lie above it.
 */
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

constexpr Vector2 Middle{540, 960};
// Well away from the default square, which is 100 wide and centred on Middle.
constexpr Vector2 Corner{50, 50};

// Each handler appends a word and a space, so one string shows both which events came and in what
// order.
struct PressProbe final : Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

struct DragProbe final : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }

    std::string heard;
};

class EventSystemTest : public Testing::EngineTest {
protected:
    // The step between down and up lets the press be handled in a frame of its own before the
    // release arrives.
    void Tap(Vector2 point) {
        Input::QueueDown(point);
        Step();
        Input::QueueUp();
        Step();
    }

    // Each of these three members is built from the one before, so their order must stay.
    GameObject& canvas = Spawn(R"({"Canvas": {}, "EventSystem": {}})");
    GameObject& square = Spawn(R"({"RectTransform": {}})", &canvas);
    PressProbe& probe = square.AddComponent<PressProbe>();
};

TEST_F(EventSystemTest, APressGoesToTheTopmostObjectThatTakesIt) {
    // The flag tells whether the cover keeps the tap from the probe. A plain image lets it
    // through, but a button that is not interactable still blocks. A lower sortingOrder counts
    // only together with overrideSorting. The masked child is 900 wide and reaches Middle, but its
    // mask spans only x 690 to 790. The turned button is 20 by 500 before rotation and lies across
    // x 490 to 990 after it, so it covers 540.
    const std::pair<const char*, bool> covers[] = {
        {R"({"Image": {}})", false},
        {R"({"Image": {"takesPresses": true}})", true},
        {R"({"Button": {"interactable": false}})", true},
        {R"({"Button": {}, "active": false})", false},
        {R"({"Button": {}, "scale": 0})", false},
        {R"({"Button": {}, "Canvas": {"enabled": false}})", false},
        {R"({"Button": {}, "Canvas": {"sortingOrder": -1}})", true},
        {R"({"Button": {}, "Canvas": {"sortingOrder": -1, "overrideSorting": true}})", false},
        {R"({"CanvasGroup": {"takesPresses": false}, "children": [{"Button": {}}]})", false},
        {R"({"RectTransform": {"position": [200, 0]}, "RectMask": {},
             "children": [{"RectTransform": {"size": 900}, "Button": {}}]})",
         false},
        {R"({"RectTransform": {"position": [200, 0], "size": [20, 500]}, "rotation": [0, 0, 90], "Button": {}})", true},
    };
    for (const auto& [json, blocks] : covers) {
        GameObject& cover = Spawn(json, &canvas);
        Tap(Middle);
        // The exchange empties the probe, so each cover is judged by its own tap.
        EXPECT_EQ(std::exchange(probe.heard, ""), blocks ? "" : "down up click ") << json;
        Destroy(cover);
    }
}

TEST_F(EventSystemTest, APressRisesToTheNearestHandler) {
    Spawn(R"({"RectTransform": {"position": [300, 0]}, "Image": {"takesPresses": true}})", &square);
    // The image is centred 300 to the right, outside the square's own rectangle. It has no
    // handler, so the probe can hear this tap only through its child.
    Tap(Middle + Vector2{300, 0});
    EXPECT_EQ(probe.heard, "down up click ");
}

TEST_F(EventSystemTest, TheReleaseGoesToWhatTookThePressButOnlyATapClicks) {
    // Moving off the square brings an exit and loses the click. A second down while the finger is
    // held changes nothing. Hiding the square, disabling its canvas or losing focus ends the press
    // with an up but no click, and the up queued afterwards adds no second one.
    const std::pair<Action, const char*> interruptions[] = {
        {[] { Input::QueueMove(Corner); }, "down exit up "},
        {[] { Input::QueueDown(Corner); }, "down up click "},
        {[&] { square.SetActive(false); }, "down up "},
        {[&] { canvas.RequireComponent<Canvas>().SetEnabled(false); }, "down up "},
        {[&] { runtime.SetFocus(false); }, "down up "},
    };
    for (const auto& [interrupt, expected] : interruptions) {
        // Undoes what the earlier cases switched off. Focus is not given back here, and its case
        // comes last.
        square.SetActive(true);
        canvas.RequireComponent<Canvas>().SetEnabled(true);
        Input::QueueDown(Middle);
        Step();
        EXPECT_EQ(Input::TouchCount(), 1);
        interrupt();
        Input::QueueUp();
        Step();
        EXPECT_EQ(std::exchange(probe.heard, ""), expected);
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(EventSystemTest, ADragOfAnAncestorTakesThePressAway) {
    DragProbe& drag = canvas.AddComponent<DragProbe>();
    Input::QueueDown(Middle);
    Input::QueueMove(Middle + Vector2{5, 0});
    Step();
    // Five units are too little to count as a drag, so the press still belongs to the square.
    EXPECT_EQ(drag.heard, "");

    // 40 units start the drag but stay inside the square, whose edge is 50 away. The missing click
    // is therefore due to the drag, not to leaving. Move and release share one step, yet begin,
    // drag and end all arrive.
    Input::QueueMove(Middle + Vector2{40, 0});
    Input::QueueUp();
    Step();
    EXPECT_EQ(drag.heard, "begin drag end ");
    EXPECT_EQ(probe.heard, "down up ");
}

TEST_F(EventSystemTest, AButtonClicksWhileSuspendedButNotWhileDisabledAndMayDestroyItself) {
    // No rectangle is given, yet the button is hit at Corner as well as at Middle.
    Button& button = Spawn(R"({"Button": {"interactable": false}})", &canvas).RequireComponent<Button>();
    int clicks = 0;
    button.OnClick.Add(&owner, [&] {
        ++clicks;
        Destroy(button.Host());
    });
    Tap(Corner);
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    Application::SetSuspended(true);
    Step();
    // Both taps wait for the same step. The first click destroys the button, so the second must
    // find nothing to click.
    for (int i = 0; i < 2; ++i) {
        Input::QueueDown(Corner);
        Input::QueueUp();
    }
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TogglesAndSlidersReportOnlyChanges) {
    Toggle& toggle = Spawn(R"({"Toggle": {}})", &canvas).RequireComponent<Toggle>();
    GameObject& track =
        Spawn(R"({"RectTransform": {"size": [400, 50]}, "Slider": {"min": 2, "max": 6, "handle": "Knob"},
                                  "children": [{"name": "Knob", "RectTransform": {}}]})",
              &canvas);
    // Both listeners write to one list, so it also shows the order between the two controls. The
    // toggle's bool is stored as 1 or 0.
    std::vector<float> values;
    toggle.OnValueChanged.Add(&owner, [&](bool isOn) { values.push_back(isOn); });
    track.RequireComponent<Slider>().OnValueChanged.Add(&owner, [&](float value) { values.push_back(value); });

    Tap(Corner);
    toggle.SetIsOn(true);
    Input::QueueDown(Middle);
    // The track runs from x 340 to 740. Middle is half way, so 2 + 0.5 × 4 = 4. Both moves lie
    // past the right end and are held at 6, so the second reports nothing. Their y is far off the
    // track, which does not stop the drag.
    Input::QueueMove({900, 0});
    Input::QueueMove({1000, 0});
    Step();

    EXPECT_EQ(values, (std::vector<float>{1, 4, 6}));
    // The handle stops at the end of the track rather than under the finger.
    EXPECT_TRUE(Testing::Near(track.Child(0).Position(), {740, 960}));
}

TEST_F(EventSystemTest, AKeyIsDownForTheNextFrameOnly) {
    Input::QueueKey(Key::Digit2);
    // A queued key is not seen until a step has taken it in.
    EXPECT_FALSE(Input::WentDown(Key::Digit2));
    Step();
    EXPECT_TRUE(Input::WentDown(Key::Digit2));
    Step();
    EXPECT_FALSE(Input::WentDown(Key::Digit2));
}

} // namespace
