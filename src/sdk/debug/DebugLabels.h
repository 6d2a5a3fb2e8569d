#pragma once

#include "engine/scene/Component.h"
#include "framework/dev/CustomFpsCounter.h"

#include <optional>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace TessivarSDK {

class AvailabilityLabel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `isAvailable` is asked every frame.
    void Bind(std::function<bool()> isAvailable) { _availabilityCheckerAction = std::move(isAvailable); }

private:
    void Update() override;

    Engine::Ref<Engine::Image> _availabilityImage;
    Engine::Ref<Engine::Text> _availabilityText;
    std::function<bool()> _availabilityCheckerAction;
    std::optional<bool> _availabilityStatus;
};

/// Shows the log that the SDK has captured.
class TessivarConsole final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override { Refresh(); }

    void Refresh();
    void G_Clear();

    Engine::Ref<Engine::Text> _console;
};

/// The overlay's frame-rate label, which takes a reading every second.
class FpsCounter final : public Infrastructure::CustomFpsCounter {
public:
    FpsCounter() { _refreshRate = 1.0f; }
};

/// Writes a fixed piece of information into the Text of its object.
class InfoComponent : public Engine::Component {
private:
    void OnStart() override;

    virtual std::string Info() const = 0;
};

class SdkVersionComponent final : public InfoComponent {
    std::string Info() const override;
};

class AppVersionComponent final : public InfoComponent {
    std::string Info() const override;
};

class EngineVersionComponent final : public InfoComponent {
    std::string Info() const override;
};

/// The tracking authorisation, which this platform does not have.
class AttStatusComponent final : public InfoComponent {
    std::string Info() const override { return {}; }
};

} // namespace TessivarSDK
