#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Puts its object where a source object is, after each frame's LateUpdate, without being that object's child.
class ParentConstraint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null lets go.
    void SetSource(GameObject* source) { _source = source; }

    /// Called by the runtime.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> _source;
    bool _followsRotation = false;
};

} // namespace Engine
