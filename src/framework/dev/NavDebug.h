#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Infrastructure {

/// Shows two lines that a developer may set while looking into navigation.
class NavDebug final : public Engine::Component {
public:
    static inline Engine::Static<std::string> BuildComplete;
    static inline Engine::Static<std::string> Linked;

    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    Engine::Ref<Engine::Text> _text;
};

} // namespace Infrastructure
