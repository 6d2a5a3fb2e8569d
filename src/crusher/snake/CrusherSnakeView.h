#pragma once

#include "snake/head/SnakeHead.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using CrusherSnakeView = SnakeView;

/// A head that faces where the body is going at once, as the satellites' formation turns with it.
class CrusherSnakeHead final : public SnakeHead {
private:
    void UpdateLookDirection() override { Host().SetRotation(TargetLookRotation()); }
};

} // namespace Snake
