#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Configs {

struct CounterNProgressBarData {
    /// A skin's asset name.
    std::string Key;
    Engine::Color CounterColor;
    std::shared_ptr<Engine::Sprite> ProgressBarSprite;
    Engine::Color ProgressBarCompleteColor;

    void Describe(Engine::Fields& fields);
};

/// The colours of the level counter and the progress bar that go with each skin.
struct CounterNProgressBarConfig final : Engine::Asset {
    std::vector<CounterNProgressBarData> CounterNProgressBarDatas;

    void Describe(Engine::Fields& fields) override;

    /// The first of this key, or null.
    const CounterNProgressBarData* operator[](std::string_view key) const;
};

} // namespace Configs
