/*
 * Plays the clips of a state machine on a tree of objects and fades from one state into the next.
 * Loading binds each channel of the controller to an object, creation records the pose that the
 * keys are relative to, and enabling enters state 0. A step then takes at most one transition,
 * advances the clip and the fade, raises the events passed and writes the pose. `_channels` and
 * `_parameters` must keep the order of the controller's lists, since both are reached by index.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Roster.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {

namespace {

using Property = AnimatorController::Property;

Static<Roster<Animator>> animators;

// What a channel holds when no track drives it: one for a scale, which Pose multiplies, and zero
// for what it adds.
Vector3 Neutral(Property property) {
    return property == Property::Scale ? Vector3::One : Vector3::Zero;
}

} // namespace

void Animator::Describe(Fields& fields) {
    fields("controller", _controller)("speed", _speed)("useUnscaledTime", _useUnscaledTime);
}

void Animator::OnLoaded() {
    if (!_controller) {
        throw std::invalid_argument("it needs a controller");
    }
    for (const AnimatorController::Channel& channel : _controller->channels) {
        GameObject* target = channel.target == "." ? &Host() : Host().Find(channel.target);
        if (!target) {
            throw std::invalid_argument("there is no object \"" + channel.target + "\" to animate");
        }
        _channels.push_back({target});
    }
    for (const AnimatorController::State& state : _controller->states) {
        // Checked here so that a wrong name stops the load, because RaiseEvents passes over an
        // action that it cannot find.
        for (const AnimatorController::ClipEvent& event : state.events) {
            if (!FindAction(Host(), event.call)) {
                throw std::invalid_argument("no component here has the action \"" + event.call + "\"");
            }
        }
    }
    _parameters.resize(_controller->parameters.size());
}

void Animator::OnCreate() {
    // Not while loading: a UI element below has not been given its place by then.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const GameObject& target = *_channels[i].target;
        const bool isScale = _controller->channels[i].property == Property::Scale;
        _channels[i].rest = isScale ? target.LocalScale() : target.LocalPosition();
        _channels[i].restRotation = target.LocalRotation();
    }
}

void Animator::OnEnable() {
    animators->Add(this);
    Enter(0, 0.0f);
}

void Animator::OnDisable() {
    animators->Remove(this);
    _parameters.assign(_parameters.size(), false);
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int parameter = _controller->FindParameter(name); parameter >= 0) {
        _parameters[parameter] = value;
    }
}

const std::string& Animator::CurrentState() const {
    return _controller->states[_state].name;
}

void Animator::StepAll() {
    animators->ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::Step() {
    TakeTransition();
    const AnimatorController::State& state = _controller->states[_state];
    const float seconds = _speed * (_useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    const float before = _time;
    // A clip that has run out is posed once beyond its end and then left alone, so what other code
    // does to the objects stays. A fade still under way keeps the posing going.
    const bool isHolding = !state.loop && before > state.length && _fade >= 1.0f;
    _time += seconds;
    // No division by zero: Enter starts `_fade` below 1 only when `_fadeSeconds` is positive. With
    // a fade of 0.12, a step of 0.03 adds 0.25.
    _fade = _fade >= 1.0f ? 1.0f : _fade + seconds / _fadeSeconds;
    RaiseEvents(before, _time);
    // With a length of 1 and a step from 0.95 to 1.05, the call above covers the end of the clip;
    // after the wrap to 0.05, the second call covers the start.
    if (_time > state.length && state.loop) {
        _time = Math::Repeat(_time, state.length);
        RaiseEvents(0.0f, _time);
    }
    if (!isHolding) {
        Pose();
    }
    if (_time > state.length && state.nextIndex >= 0) {
        Enter(state.nextIndex, AnimatorController::DefaultFade);
    }
}

void Animator::TakeTransition() {
    for (const AnimatorController::Transition& transition : _controller->transitions) {
        const bool isTrigger = transition.flag.empty();
        // A trigger may restart the current state. A flag may not, because it stays set and would
        // restart the state at every step.
        const bool isWanted =
            isTrigger ? bool(_parameters[transition.parameter])
                      : _parameters[transition.parameter] == transition.value && transition.toIndex != _state;
        if (isWanted && (transition.fromIndex < 0 || transition.fromIndex == _state)) {
            // Uses up a trigger but leaves a flag alone. A trigger with no transition from the
            // current state stays set for a later step.
            _parameters[transition.parameter] = _parameters[transition.parameter] && !isTrigger;
            Enter(transition.toIndex, transition.fade);
            return;
        }
    }
}

void Animator::Enter(int state, float fadeSeconds) {
    _state = state;
    _time = 0.0f;
    _fadeSeconds = fadeSeconds;
    _fade = fadeSeconds > 0.0f ? 0.0f : 1.0f;
    for (Channel& channel : _channels) {
        // This is the blend as last computed, so a fade that interrupts another one starts without
        // a jump.
        channel.fadingFrom = channel.current;
    }
}

void Animator::RaiseEvents(float from, float to) {
    for (const AnimatorController::ClipEvent& event : _controller->states[_state].events) {
        // The end is excluded, so an event on the border between two steps belongs to the later
        // one alone.
        if (event.time >= from && event.time < to) {
            if (const Action action = FindAction(Host(), event.call)) {
                action();
            }
        }
    }
}

void Animator::Pose() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // Without this, a channel that the new state has no track for would keep the value of the
        // old state instead of returning to rest.
        _channels[i].current = Neutral(_controller->channels[i].property);
    }
    for (const AnimatorController::Track& track : _controller->states[_state].tracks) {
        const auto& axes = track.keys.axes;
        _channels[track.channel].current = {axes[0].Evaluate(_time), axes[1].Evaluate(_time), axes[2].Evaluate(_time)};
    }
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        if (_fade < 1.0f) {
            channel.current = Lerp(channel.fadingFrom, channel.current, _fade);
        }
        GameObject* target = channel.target;
        if (!target) {
            continue;
        }
        switch (_controller->channels[i].property) {
        case Property::Position:
            target->SetLocalPosition(channel.rest + channel.current);
            break;
        case Property::Rotation:
            target->SetLocalRotation(channel.restRotation * Quaternion::Euler(channel.current));
            break;
        case Property::Scale:
            target->SetLocalScale(Scale(channel.rest, channel.current));
            break;
        }
    }
}

} // namespace Engine
