#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

#include <array>

namespace Engine {

class Slot;

/// Clips and the rules for going from one to another; the first state is the default. Keys are relative to the pose
/// as authored: a position is added, a rotation (Euler degrees) follows it, a scale multiplies it.
///
///     { "class": "AnimatorController",
///       "states": [ { "name": "Idle", "length": 1, "loop": true, "tracks": [
///                     { "target": "Jaw", "property": "Rotation", "keys": [[0, 0], [0.5, [20, 0, 0]], [1, 0]] } ] },
///                   { "name": "Bite", "length": 0.2, "next": "Idle", "events": [{ "time": 0.2, "call": "Bitten" }] }
///                   ],
///       "transitions": [ { "to": "Bite", "trigger": "Bite" },
///                        { "from": "Idle", "to": "Open", "flag": "IsOpen", "value": true, "fade": 0.05 } ] }
class AnimatorController final : public Asset {
public:
    enum class Property { Position, Rotation, Scale };

    struct Keys {
        std::array<Curve, 3> axes;
    };

    struct Track {
        void Describe(Fields& fields);

        /// "." or the name of an object below the animator.
        std::string target = ".";
        Property property = Property::Position;
        Keys keys;
        int channel = 0;
    };

    /// Calls the action `call` of a component on the animator's object.
    struct ClipEvent {
        void Describe(Fields& fields);

        float time = 0.0f;
        std::string call;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        float length = 1.0f;
        bool loop = false;
        /// Where to go at the end; without it a clip that does not loop holds its last pose.
        std::string next;
        std::vector<Track> tracks;
        std::vector<ClipEvent> events;
        int nextIndex = -1;
    };

    /// The first one that applies is taken. Without `from` it applies in any state.
    struct Transition {
        void Describe(Fields& fields);

        std::string from;
        std::string to;
        std::string trigger;
        std::string flag;
        bool value = true;
        float fade = DefaultFade;
        int fromIndex = -1;
        int toIndex = 0;
        int parameter = 0;
    };

    struct Channel {
        std::string target;
        Property property = Property::Position;
    };

    static constexpr float DefaultFade = 0.12f;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// -1 for a name that no transition uses.
    int FindParameter(std::string_view name) const;

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<Channel> channels;
    std::vector<std::string> parameters;

private:
    int StateIndex(const std::string& name) const;
};

void Transfer(const Slot& slot, AnimatorController::Keys& keys);

} // namespace Engine
