#pragma once

#include "ui/core/UIStateListner.h"

namespace Crusher {

/// Turns the arena's state changes into panel changes. A win changes none: the next-level popup sees to that.
class CrusherUIStateListner final : public UI::UIStateListnerBase {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Crusher
