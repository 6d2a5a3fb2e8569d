/*
 * Checks that the settings popup merely mirrors the stored vibration flag until its handle is
 * tapped, and that the support form's address carries its values percent-encoded.
 */
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GameSettingsManager.h"
#include "support/EngineTest.h"
#include "ui/settings/OpenSupportFormButton.h"
#include "ui/settings/SettingsPopup.h"

using namespace Engine;
using namespace Infrastructure::GameSettingsManager;

namespace {

using SettingsTest = Testing::EngineTest;

TEST_F(SettingsTest, OnlyATapChangesTheVibration) {
    Spawn(R"({ "EventSystem": {} })");
    for (const bool wasOn : {true, false}) {
        SCOPED_TRACE(wasOn);
        SetIsVibroEnabled(wasOn);
        GameObject& popup = Spawn(R"({ "template": "Prefabs/UI/SettingsPopup", "Canvas": {} })");
        popup.RequireComponent<UI::SettingsPopup>().Show();
        const RectTransform& handle = popup.Find("Handle")->RequireComponent<RectTransform>();
        StepSeconds(1.0f);
        EXPECT_EQ(IsVibroEnabled(), wasOn);
        // The sign of the handle's x stands for the switch: right of its anchor is on, anything
        // else off.
        EXPECT_EQ(handle.AnchoredPosition().x > 0.0f, wasOn);

        Input::QueueDown(handle.Host().Position().XY());
        Input::QueueUp();
        StepSeconds(1.0f);
        EXPECT_EQ(IsVibroEnabled(), !wasOn);
        EXPECT_EQ(handle.AnchoredPosition().x > 0.0f, !wasOn);
        Destroy(popup);
    }
}

TEST(SupportFormTest, TheAddressCarriesEncodedValues) {
    // Of the system's name just the digits remain, so 12 and 31 run together as 1231. The "ô"
    // becomes two escapes, %C3%B4, one for each of its UTF-8 bytes.
    EXPECT_EQ(
        UI::OpenSupportFormButton::FormAddress("https://help.example/form", "Ph ône&x=1#", "OS 12 / API-31", "1.0+b"),
        "https://help.example/form?devname=Ph%20%C3%B4ne%26x%3D1%23&osver=1231&appver=1.0%2Bb");
}

} // namespace
