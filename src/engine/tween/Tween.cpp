/*
 * Carries out the calls on tween handles by changing the TweenState behind them. A handle holds
 * only a weak pointer, and through With a call does nothing once the state is gone or over, yet
 * still returns a handle for chaining. Sequence puts other tweens on its own timeline by way of
 * AddPart. Links rely on a component added to the linked object, whose OnDisable passes the news
 * on to the tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "engine/tween/TweenState.h"

namespace Engine {

using Detail::TweenState;

namespace {

/// Put on an object that tweens are linked to, to learn of its deactivation as it happens.
class TweenLinks final : public Component {
public:
    void Add(const std::weak_ptr<TweenState>& tween) {
        // Dropping dead entries at each addition keeps the list short on an object that outlives
        // many tweens.
        std::erase_if(_tweens, [](const auto& linked) { return linked.expired(); });
        _tweens.push_back(tween);
    }

private:
    void OnDisable() override {
        // The list is emptied first, since a callback run on the way may link new tweens to this
        // object. Each link is thus told once.
        for (const auto& linked : std::exchange(_tweens, {})) {
            if (const auto tween = linked.lock()) {
                tween->OnLinkDisabled();
            }
        }
    }

    std::vector<std::weak_ptr<TweenState>> _tweens;
};

template <class Change>
Tween With(const std::weak_ptr<TweenState>& state, Change change) {
    // The lock also keeps the state alive while the change runs, even if a callback lets go of the
    // tween.
    if (const auto tween = state.lock(); tween && tween->IsActive()) {
        change(*tween);
    }
    return Tween(state);
}

Tween StartFrom(const std::weak_ptr<TweenState>& state, Vector4 value) {
    return With(state, [&](TweenState& tween) {
        // A tween without a write function, or a relative one, has no use for a start value and
        // stays as it is.
        if (tween.write && !tween.isRelative) {
            tween.from = value;
            tween.write(value);
        }
    });
}

void AddPart(TweenState& sequence, double start, const std::shared_ptr<TweenState>& part) {
    // An empty handle, or one whose tween is gone, adds nothing.
    if (!part) {
        return;
    }
    part->isPart = true;
    // Parts stay sorted by start, and a new one goes behind those with the same start. With starts
    // 0, 0.3 and 0.5, another 0.3 lands between 0.3 and 0.5.
    const auto place = std::ranges::upper_bound(sequence.parts, start, {}, &TweenState::Part::start);
    sequence.parts.insert(place, {start, part});
    // A part that ends before the others leaves the duration alone. Its length is read here, as it
    // stands when the part is added.
    sequence.duration = std::max(sequence.duration, start + part->TotalLength());
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(_state, [&](TweenState& tween) {
        tween.ease = ease;
        // Drops a curve set earlier, so that the last SetEase call decides.
        tween.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    // A curve without keys has no value to give, so the tween keeps its easing.
    return curve.Keys().empty() ? *this : With(_state, [&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With(_state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(_state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With(_state, [&](TweenState& tween) { tween.isUnscaled = isUnscaled; });
}

Tween Tween::SetId(const Object* id) const {
    // The id is dereferenced, so it must not be null for an active tween.
    return With(_state, [&](TweenState& tween) { tween.id = id->GetLife(); });
}

Tween Tween::SetLink(GameObject& object, TweenLink link) const {
    return With(_state, [&](TweenState& tween) {
        tween.link = object;
        tween.linkKind = link;
        // An object that is already destroyed will not be disabled again, so the tween ends here.
        tween.isKilled = object.IsDestroyed();
        // All tweens linked to one object share a single TweenLinks.
        auto* links = object.GetComponent<TweenLinks>();
        (links ? *links : object.AddComponent<TweenLinks>()).Add(_state);
    });
}

Tween Tween::From(float value) const {
    // On every axis, so that one number serves a uniform scale too.
    return StartFrom(_state, {value, value, value, value});
}

Tween Tween::From(Vector2 value) const {
    return StartFrom(_state, {value.x, value.y});
}

Tween Tween::From(Vector3 value) const {
    return StartFrom(_state, {value.x, value.y, value.z});
}

Tween Tween::From(Color value) const {
    return StartFrom(_state, {value.r, value.g, value.b, value.a});
}

Tween Tween::OnUpdate(Action callback) const {
    return With(_state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With(_state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

void Tween::Complete() const {
    With(_state, [](TweenState& tween) { tween.Complete(); });
}

void Tween::Kill(bool shouldComplete) const {
    With(_state, [&](TweenState& tween) {
        if (shouldComplete) {
            // Completing comes first, while the tween still counts as active. An endless loop is
            // not completed by it, and ends through the flag below.
            tween.Complete();
        }
        tween.isKilled = true;
    });
}

Sequence Sequence::Append(const Tween& tween) const {
    return Sequence(With(_state, [&](TweenState& sequence) {
        // Noted before AddPart moves the end. Append 0.3 seconds to an empty sequence, then Join
        // 0.5: both start at 0 and the duration becomes 0.5, where the next Append starts.
        sequence.lastAppended = sequence.duration;
        AddPart(sequence, sequence.duration, tween._state.lock());
    }));
}

Sequence Sequence::Join(const Tween& tween) const {
    return Sequence(
        With(_state, [&](TweenState& sequence) { AddPart(sequence, sequence.lastAppended, tween._state.lock()); }));
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    return Sequence(With(_state, [&](TweenState& sequence) { AddPart(sequence, time, tween._state.lock()); }));
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Sequence(With(_state, [&](TweenState& sequence) {
        // A Join after an interval starts together with the interval, not after it. A negative
        // interval counts as zero.
        sequence.lastAppended = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    }));
}

Sequence Sequence::AppendCallback(Action callback) const {
    // Checked first, because DelayedCall makes a tween of its own, which would play by itself if
    // no active sequence took it in.
    return IsActive() ? Append(Tweens::DelayedCall(nullptr, 0.0f, std::move(callback))) : *this;
}

} // namespace Engine
