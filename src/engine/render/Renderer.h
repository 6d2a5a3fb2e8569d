#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// A component that shows something in the scene for as long as it is enabled.
class Renderer : public Component {
public:
    /// Submits every enabled renderer but those that a ScreenModel has taken.
    static void SubmitScene(DrawList& list);
    /// Submits the enabled renderers on and below `root`, and keeps them out of the next SubmitScene.
    static void SubmitTree(const GameObject& root, DrawList& list);

    /// Adds what it shows in this frame.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTaken = false;
};

} // namespace Engine
