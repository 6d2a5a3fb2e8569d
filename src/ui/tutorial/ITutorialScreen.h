#pragma once

namespace Infrastructure {
enum class TutorialType;
}

namespace UI {

/// Where the runner's tutorial shows its steps.
class ITutorialScreen {
public:
    /// Throws std::out_of_range for a type that has no hint.
    virtual void ShowTutorialStep(Infrastructure::TutorialType type) = 0;
    virtual void HideCurrent() = 0;
    virtual bool IsCurrentTutorialStepActive() const = 0;

protected:
    ~ITutorialScreen() = default;
};

} // namespace UI
