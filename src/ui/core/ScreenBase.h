#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// A screen made at run time from the table in "Configs/ScreensConfig".
class ScreenBase : public Engine::Component {
public:
    /// Called after instantiation. `parameter` may be null.
    virtual void Init(Engine::Object* parameter) = 0;
    /// Called before destruction.
    virtual void Dispose() = 0;
};

} // namespace UI
