/*
 * Builds the ready-made tweens and steps those that are playing. The factories reduce a property
 * to functions that read and write a Vector4 and leave them with a TweenState, which calls them
 * later, from its first showing on. Step advances the shared list once per call, while Kill
 * searches the same list by target or id. Callbacks may start tweens during either loop, so both
 * go by index up to a count taken beforehand.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {

using Detail::TweenState;

namespace {

using Getter = Vector3 (GameObject::*)() const;
using Setter = void (GameObject::*)(Vector3);

Vector4 Pack(Vector3 value) {
    return {value.x, value.y, value.z};
}

Vector3 Unpack(Vector4 value) {
    return {value.x, value.y, value.z};
}

std::shared_ptr<TweenState> Animate(const Object* target, std::function<Vector4()> read,
                                    std::function<void(Vector4)> write, Vector4 to, float seconds) {
    const std::shared_ptr<TweenState> tween = TweenState::Start(target, seconds);
    tween->read = std::move(read);
    tween->write = std::move(write);
    tween->to = to;
    return tween;
}

// The functions hold the object by reference. Passing it as the target as well is what stops them
// from being called after its life has ended, since IsActive then turns false.
std::shared_ptr<TweenState> Property(GameObject& target, Getter get, Setter set, Vector3 to, float seconds) {
    return Animate(
        &target, [&target, get] { return Pack((target.*get)()); },
        [&target, set](Vector4 value) { (target.*set)(Unpack(value)); }, Pack(to), seconds);
}

Tween Axis(GameObject& target, Getter get, Setter set, int axis, float to, float seconds) {
    // The whole vector is read afresh for each write and only one axis replaced, so a MoveX and a
    // MoveY can run on the same object without undoing each other.
    const auto write = [&target, get, set, axis](float value) {
        Vector3 vector = (target.*get)();
        vector[axis] = value;
        (target.*set)(vector);
    };
    return Float(
        &target, [&target, get, axis] { return (target.*get)()[axis]; }, write, to, seconds);
}

Tween Angles(GameObject& target, Getter get, Setter set, Vector3 to, float seconds) {
    const std::shared_ptr<TweenState> tween = Property(target, get, set, to, seconds);
    // The end depends on the start, which is known only at the first showing. From 350 to 10
    // degrees the difference is 20, so the end becomes 370 and the object turns 20 degrees
    // forward, not 340 back.
    tween->aim = [to](Vector4 from) {
        return Vector4{from.x + Math::DeltaAngle(from.x, to.x), from.y + Math::DeltaAngle(from.y, to.y),
                       from.z + Math::DeltaAngle(from.z, to.z)};
    };
    return Tween(tween);
}

} // namespace

// The number travels in x; the other three components are ignored when it is written.
Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Tween(Animate(
        target, [get] { return Vector4{get()}; }, [set](Vector4 value) { set(value.x); }, {to}, seconds));
}

Tween Vector(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
             float seconds) {
    return Tween(Animate(
        target, [get] { return Pack(get()); }, [set](Vector4 value) { set(Unpack(value)); }, Pack(to), seconds));
}

Tween Tint(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    const auto pack = [](Color color) { return Vector4{color.r, color.g, color.b, color.a}; };
    const auto write = [set](Vector4 value) { set({value.x, value.y, value.z, value.w}); };
    return Tween(Animate(
        target, [get, pack] { return pack(get()); }, write, pack(to), seconds));
}

Tween Move(GameObject& target, Vector3 to, float seconds) {
    return Tween(Property(target, &GameObject::Position, &GameObject::SetPosition, to, seconds));
}

Tween MoveX(GameObject& target, float to, float seconds) {
    return Axis(target, &GameObject::Position, &GameObject::SetPosition, 0, to, seconds);
}

Tween MoveY(GameObject& target, float to, float seconds) {
    return Axis(target, &GameObject::Position, &GameObject::SetPosition, 1, to, seconds);
}

Tween LocalMove(GameObject& target, Vector3 to, float seconds) {
    return Tween(Property(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, seconds));
}

Tween LocalMoveX(GameObject& target, float to, float seconds) {
    return Axis(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(GameObject& target, float to, float seconds) {
    return Axis(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, 1, to, seconds);
}

Tween Scale(GameObject& target, Vector3 to, float seconds) {
    return Tween(Property(target, &GameObject::LocalScale, &GameObject::SetLocalScale, to, seconds));
}

Tween Scale(GameObject& target, float to, float seconds) {
    return Scale(target, Vector3::Uniform(to), seconds);
}

Tween Rotate(GameObject& target, Vector3 to, float seconds) {
    return Angles(target, &GameObject::EulerAngles, &GameObject::SetEulerAngles, to, seconds);
}

Tween LocalRotate(GameObject& target, Vector3 to, float seconds) {
    return Angles(target, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles, to, seconds);
}

Tween RotateBy(GameObject& target, Vector3 angles, float seconds) {
    // Shared, because the read function stores the starting rotation that the write function
    // builds on.
    const auto start = std::make_shared<Quaternion>();
    const auto read = [&target, start] {
        *start = target.LocalRotation();
        // What is animated is the turn, not the rotation itself, so it starts from zero and ends
        // at the given angles.
        return Vector4{};
    };
    const auto write = [&target, start](Vector4 turn) {
        target.SetLocalRotation(*start * Quaternion::Euler(Unpack(turn)));
    };
    const std::shared_ptr<TweenState> tween = Animate(&target, read, write, Pack(angles), seconds);
    // With LoopType::Restart, the next loop then starts from the rotation that the last one
    // reached: three loops of 90 degrees make 270.
    tween->isRelative = true;
    return Tween(tween);
}

// A tween that writes nothing and only lets time pass. The callback is dropped if the owner's life
// ends first, and with 0 seconds it still waits for the next Step.
Tween DelayedCall(const Object* owner, float seconds, Action callback) {
    return Tween(TweenState::Start(owner, seconds)).OnComplete(std::move(callback));
}

Sequence MakeSequence(const Object* owner) {
    // Linear, in place of the default ease, so that the parts receive the sequence's time
    // undistorted.
    return Sequence(Tween(TweenState::Start(owner, 0.0f)).SetEase(Ease::Linear));
}

// Needs an object, not null. Parts are passed over, as they live and die with their sequence, and
// tweens started by a completion callback during the loop are spared.
void Kill(const Object* targetOrId, bool shouldComplete) {
    const Life life = targetOrId->GetLife();
    const auto& playing = TweenState::Playing();
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->isPart && (playing[i]->target == life || playing[i]->id == life)) {
            Tween(playing[i]).Kill(shouldComplete);
        }
    }
}

void Step() {
    auto& playing = TweenState::Playing();
    // A tween started by a callback lies beyond the count and gets its first step in the next
    // call.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Refers to the state itself, not to its slot in the list, so it stays valid when a
        // callback makes the list grow.
        TweenState& tween = *playing[i];
        // A part gets its time from its sequence; stepping it here too would play it by its own
        // clock.
        if (tween.isPart) {
            continue;
        }
        try {
            // An object that was inactive from the start has had no OnDisable.
            if (tween.link && !tween.link->IsActiveInHierarchy()) {
                // This may kill the tween, in which case the PlayTo below shows nothing more.
                tween.OnLinkDisabled();
            }
            tween.elapsed += tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            tween.PlayTo(tween.elapsed);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            // A tween whose callback or setter throws is dropped, so it does not throw again on
            // each step, and the rest of the list still gets its turn.
            tween.isKilled = true;
        }
    }
    // Removal waits until the loop is over, because it shifts the indices. Tweens that have become
    // parts leave the list here and are kept by their sequence.
    std::erase_if(playing, [](const auto& tween) { return tween->isPart || !tween->IsActive(); });
}

} // namespace Engine::Tweens
