#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class RectTransform;
}

namespace TessivarSDK {

/// Keeps what is meant for developers out of sight: its object switches itself off.
class DevelopmentBuild final : public Engine::Component {
private:
    void OnEnable() override { Host().SetActive(false); }
};

/// A handle that can be dragged out of the way, and opens the debug panel when tapped.
class DebugWidget final : public Engine::Component, public Engine::IDragHandler, public Engine::IPointerClickHandler {
public:
    static constexpr char POSITION_X[] = "Tessivar.DebugWidgetPositionX";
    static constexpr char POSITION_Y[] = "Tessivar.DebugWidgetPositionY";

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;

    void OnBeginDrag(const Engine::PointerEvent&) override { _isDrag = true; }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::PrefabPtr _debugPanel;
    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Vector2 _defaultPosition;
    bool _isDrag = false;
};

} // namespace TessivarSDK
