#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Fields;

/// A piece of behaviour on a game object. Override the calls that matter, privately; an exception that leaves one is
/// logged and the frame goes on. Register the class with Types::Add so that content can name it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. Not yet available in the constructor.
    GameObject& Host() const { return *_host; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Routines started here end when the object is deactivated; on an inactive one nothing starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopCoroutine(std::string_view methodName) { _routines.Stop(methodName); }
    void StopAllCoroutines() { _routines.StopAll(); }

    virtual void Describe(Fields&) {}

private:
    friend class World;

    /// After the fields of the whole new tree are set, on inactive objects too. For values derived from fields, and
    /// for checking them: an exception here fails the instantiation. Must not reach outside the tree.
    virtual void OnLoaded() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first Update.
    virtual void OnStart() {}
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it had OnCreate.
    virtual void OnDestroy() {}
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* _host = nullptr;
    RoutineRunner _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    // The defaults of Update and LateUpdate clear these, so a component that has neither costs nothing per frame.
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _isInUpdateList = false;
    bool _isInLateUpdateList = false;
};

/// Disables the component at once and takes it off its object; OnDestroy and freeing come at the end of the frame.
void Destroy(Component& component);

} // namespace Engine
