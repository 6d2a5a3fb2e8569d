/*
 * Reads a controller from its content and turns the names in it into indices, so that stepping
 * through states and tracks needs no search. The fields are filled in first; OnLoaded then
 * resolves the states, gathers the distinct channels and parameters, and throws where a name is
 * unknown or a transition is ambiguous.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Fields.h"

namespace Engine {

// Splits each key over three curves: [0.5, [20, 0, 0]] becomes 20, 0 and 0 at time 0.5. When the
// slot is not reading, `keys` is left as it is.
void Transfer(const Slot& slot, AnimatorController::Keys& keys) {
    std::array<std::vector<Curve::Key>, 3> axes;
    for (std::size_t i = 0; slot.IsReading() && i < slot.ListSize(0); ++i) {
        const Slot pair = slot.Item(i);
        if (pair.ListSize(2) != 2) {
            pair.Fail("expected [time, value]");
        }
        float time = 0.0f;
        Vector3 value;
        Transfer(pair.Item(0), time);
        Transfer(pair.Item(1), value);
        // Equal times are accepted. One axis is enough to check, since all three get the same
        // times.
        if (i > 0 && time < axes[0].back().time) {
            pair.Fail("the keys are not in order of time");
        }
        for (int axis = 0; axis < 3; ++axis) {
            axes[axis].push_back({time, value[axis]});
        }
    }
    if (slot.IsReading()) {
        keys.axes = {Curve(axes[0]), Curve(axes[1]), Curve(axes[2])};
    }
}

void AnimatorController::Track::Describe(Fields& fields) {
    fields("target", target)("property", property)("keys", keys);
}

void AnimatorController::ClipEvent::Describe(Fields& fields) {
    fields("time", time)("call", call);
}

// `nextIndex` is left out because OnLoaded derives it from `next`.
void AnimatorController::State::Describe(Fields& fields) {
    fields("name", name)("length", length)("loop", loop)("next", next)("tracks", tracks)("events", events);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    fields("from", from)("to", to)("trigger", trigger)("flag", flag)("value", value)("fade", fade);
}

void AnimatorController::Describe(Fields& fields) {
    fields("states", states)("transitions", transitions);
}

void AnimatorController::OnLoaded() {
    if (states.empty()) {
        throw std::invalid_argument("states: there must be at least one");
    }
    for (State& state : states) {
        state.nextIndex = state.next.empty() ? -1 : StateIndex(state.next);
        for (Track& track : state.tracks) {
            const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
                return channel.target == track.target && channel.property == track.property;
            });
            // Taken before the push, which would invalidate `found`. For a new pair it equals the
            // old size, which is where the push puts it: with two channels known, the third gets
            // 2.
            track.channel = static_cast<int>(found - channels.begin());
            if (found == channels.end()) {
                channels.push_back({track.target, track.property});
            }
        }
    }
    for (Transition& transition : transitions) {
        // The two are equal when both names are given or when neither is.
        if (transition.trigger.empty() == transition.flag.empty()) {
            throw std::invalid_argument("transitions: each needs either a trigger or a flag");
        }
        transition.fromIndex = transition.from.empty() ? -1 : StateIndex(transition.from);
        transition.toIndex = StateIndex(transition.to);
        const std::string& name = transition.flag.empty() ? transition.trigger : transition.flag;
        // Transitions that use the same name share one parameter.
        if (FindParameter(name) < 0) {
            parameters.push_back(name);
        }
        transition.parameter = FindParameter(name);
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimatorController::StateIndex(const std::string& name) const {
    // Of several states with the same name, the first is found.
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) {
        throw std::invalid_argument("there is no state \"" + name + "\"");
    }
    return static_cast<int>(found - states.begin());
}

} // namespace Engine
