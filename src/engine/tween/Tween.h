#pragma once

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

/// What a tween does when the object that it is linked to is deactivated.
enum class TweenLink { KillOnDisable, CompleteAndKillOnDisable };

namespace Detail {
struct TweenState;
}

/// A handle to a short animation made by one of the Tweens functions:
///
///     Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLink(icon).OnComplete([this] { Hide(); });
///
/// It begins at the next tween step, where it reads its start value, so one of zero length completes then and not
/// inside the call. It uses scaled time and eases out-quad unless told otherwise, and dies with its target. Everything
/// may be called on an empty handle or on that of a tween that is over, to no effect.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// For Tweens::Kill. The tween also dies with `id`, so give it the object that its callbacks capture.
    Tween SetId(const Object* id) const;
    /// Takes effect the moment the object is deactivated. Destroying the object, or leaving its scene, only kills.
    Tween SetLink(GameObject& object, TweenLink link = TweenLink::KillOnDisable) const;
    /// Starts from this value, which is set at once.
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;

    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// Neither complete nor killed.
    bool IsActive() const;
    /// Jumps to the end, running the callbacks on the way. An endless loop stays as it is.
    void Complete() const;
    void Kill(bool shouldComplete = false) const;

protected:
    friend class Sequence;

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens on one timeline, played as one; linear unless told otherwise. Its own Set calls come last in a chain:
///
///     Tweens::MakeSequence(this).Append(Tweens::Move(coin, top, 0.3f)).Join(Tweens::Scale(coin, 2.0f, 0.3f))
///         .AppendInterval(0.1f).AppendCallback([this] { Pay(); }).SetLink(coin);
///
/// A part whose target has died is passed over.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}

    /// At the end so far. This also extends a sequence that is already playing.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
};

namespace Tweens {

/// Animates any value of `target` through its getter and setter.
Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Vector(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
             float seconds);
Tween Tint(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

Tween Move(GameObject& target, Vector3 to, float seconds);
Tween MoveX(GameObject& target, float to, float seconds);
Tween MoveY(GameObject& target, float to, float seconds);
Tween LocalMove(GameObject& target, Vector3 to, float seconds);
Tween LocalMoveX(GameObject& target, float to, float seconds);
Tween LocalMoveY(GameObject& target, float to, float seconds);
Tween Scale(GameObject& target, Vector3 to, float seconds);
Tween Scale(GameObject& target, float to, float seconds);
/// To Euler angles, each the short way round.
Tween Rotate(GameObject& target, Vector3 to, float seconds);
Tween LocalRotate(GameObject& target, Vector3 to, float seconds);
/// By Euler angles about the object's own axes, the whole way; each loop adds to the last.
Tween RotateBy(GameObject& target, Vector3 angles, float seconds);

/// Dies with `owner`. It uses scaled time like any tween.
Tween DelayedCall(const Object* owner, float seconds, Action callback);
/// Dies with `owner`.
Sequence MakeSequence(const Object* owner);

/// Kills every tween with this target or id.
void Kill(const Object* targetOrId, bool shouldComplete = false);

/// Called by the runtime.
void Step();

} // namespace Tweens

} // namespace Engine
