#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// A component that shows something in the scene for as long as it is enabled.
class Renderer : public Component {
public:
    /// Adds what it shows in this frame.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
