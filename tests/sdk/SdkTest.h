#pragma once

#include "app/GameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "sdk/Tessivar.h"
#include "support/EngineTest.h"
#include "support/PhoneCalls.h"

#include <gmock/gmock.h>

namespace Testing {

/// The SDK on a local phone, without the game.
class SdkTest : public EngineTest {
protected:
    SdkTest() { App::RegisterGameTypes(); }

    static Engine::GameObject& SpawnSdk() {
        return Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/Sdk/Tessivar"));
    }

    /// Starts it for a player who has consented, waits for the ads to load and forgets the calls so far.
    void StartSdk() {
        Engine::Prefs::SetInt(TessivarSDK::Tessivar::GDPR_KEY, 1);
        SpawnSdk();
        StepSeconds(1.0f);
        Calls();
    }

    /// False when no such button is showing.
    static bool Click(std::string_view name) {
        for (Engine::Button* button : Engine::Scenes::FindAll<Engine::Button>()) {
            if (button->Host().Name() == name) {
                button->Click();
                return true;
            }
        }
        return false;
    }

    PhoneCalls Calls() { return PhoneCalls(phone); }

    Device::LocalPhone& phone = Device::LocalPhone::Install({.recordsCalls = true});
};

} // namespace Testing
