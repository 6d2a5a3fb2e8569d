#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Infrastructure {

/// Sliders for the arena's movement. They tune the scene's copy of the game config, so nothing is kept.
class SettingsCanvas final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Bound to the sliders.
    void OnChange();
    /// Shows or hides the panel.
    void Swap();
    /// Loads the arena afresh.
    void LoadLevel();

private:
    struct Row {
        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::Text> label;
    };

    /// The player's speed and turning speed, then the satellites'.
    static constexpr std::size_t RowCount = 4;

    /// What each row tunes.
    static std::array<float*, RowCount> Values();

    void OnCreate() override;
    void RefreshLabels() const;

    std::array<Row, RowCount> _rows;
    bool _isInited = false;
};

} // namespace Infrastructure
