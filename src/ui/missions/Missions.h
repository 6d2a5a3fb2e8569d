#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Crusher {
class CrusherLevelStatus;
}

namespace UI {

class MissionBase : public Engine::Object {
public:
    /// With the new progress text.
    Engine::Event<const std::string&> OnProgressChanged;

    virtual bool IsCompleted() const = 0;
    virtual std::string GetProgressText() const = 0;

protected:
    void RaiseOnProgressChangedEvent() { OnProgressChanged.Raise(GetProgressText()); }
};

/// Eat every stickman of the arena. It reports changes between Initialize and Dispose.
class EatAllEnemiesMission final : public MissionBase {
public:
    explicit EatAllEnemiesMission(const Crusher::CrusherLevelStatus& status) : _status(status) {}

    void Initialize();
    void Dispose();
    bool IsCompleted() const override;
    std::string GetProgressText() const override;

private:
    const Crusher::CrusherLevelStatus& _status;
};

} // namespace UI
