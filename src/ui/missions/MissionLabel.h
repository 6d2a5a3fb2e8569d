#pragma once

#include "engine/scene/Component.h"
#include "ui/missions/Missions.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace UI {

class SwapStateButton;

struct MissionLabelDataBase {
    void Describe(Engine::Fields& fields);

    std::shared_ptr<Engine::Sprite> Icon;
    std::string ObjectiveText;
};

/// Shows a mission, and follows its progress between Initialize and Dispose.
class MissionLabel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Construct(std::unique_ptr<EatAllEnemiesMission> mission, const MissionLabelDataBase& data);
    /// After Construct. Does nothing more until Dispose.
    void Initialize();
    void Dispose();

private:
    void ShowProgress(const std::string& text);

    Engine::Ref<Engine::Image> _missionIcon;
    Engine::Ref<Engine::Text> _missionDescription;
    Engine::Ref<Engine::Text> _missionProgress;
    /// Its active look is the unfinished mission's.
    Engine::Ref<SwapStateButton> _states;

    std::unique_ptr<EatAllEnemiesMission> _mission;
    MissionLabelDataBase _data;
    bool _isInitialized = false;
};

} // namespace UI
