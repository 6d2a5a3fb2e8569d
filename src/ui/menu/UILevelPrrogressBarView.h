#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// One level of the current style: done, being played or still to come.
class UIProgressBarItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(int itemId);

private:
    void Update() override;

    Engine::Ref<Engine::GameObject> _complete;
    Engine::Ref<Engine::GameObject> _notStarted;
    Engine::Ref<Engine::GameObject> _current;
};

/// The levels from the current style to the next.
class UILevelPrrogressBarView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void RefreshBar();

private:
    std::vector<Engine::Ref<UIProgressBarItem>> _levelIndicators;
};

/// Marks an object as a level's item, and does nothing.
class UILevelItem final : public Engine::Component {};

} // namespace UI
