/*
 * Keeps the list of running tweens and works out what one shows at a given time. PlayTo turns the
 * time since the start into a loop and a place within it, Show eases that place and either writes
 * the value or hands the time on to a sequence's parts, and Rewind readies the parts for another
 * pass. IsActive is asked again after callbacks, since they may kill the tween or end its target.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Static.h"
#include "engine/scene/GameObject.h"

namespace Engine::Detail {

namespace {

/// Sums of frame lengths are a hair off the round numbers that durations are given in.
constexpr double TimeTolerance = 1e-5;

Static<std::vector<std::shared_ptr<TweenState>>> playing;

} // namespace

std::shared_ptr<TweenState> TweenState::Start(const Object* target, float seconds) {
    const auto tween = std::make_shared<TweenState>();
    tween->target = target ? target->GetLife() : Life();
    // A negative, infinite or NaN length becomes 0, so such a tween jumps to its end once its
    // delay is over.
    tween->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    playing->push_back(tween);
    return tween;
}

std::vector<std::shared_ptr<TweenState>>& TweenState::Playing() {
    return *playing;
}

bool TweenState::IsActive() const {
    return !isFinished && !isKilled && (!target.IsSet() || target.IsAlive()) && (!id.IsSet() || id.IsAlive());
}

double TweenState::TotalLength() const {
    return delay + duration * std::max(loops, 1);
}

void TweenState::PlayTo(double time) {
    time -= delay;
    if (time < -TimeTolerance) {
        return;
    }
    bool hasEnded = false;
    // Catches up on loops that a long step has skipped. With a duration of 2, three loops and a
    // time of 5, it shows the ends of loops 0 and 1, then stops at 1 in loop 2.
    while (IsActive() && !hasEnded) {
        const double local = time - loop * duration;
        const bool isLoopOver = local >= duration - TimeTolerance;
        const bool isBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
        const double shown = isLoopOver ? duration : local;
        const double lengthBefore = duration;
        Show(isBackward ? duration - shown : shown, isBackward);
        // A sequence goes on when one of its own callbacks has extended it.
        if (!isLoopOver || duration != lengthBefore || (loops == Tween::Forever && duration == 0.0)) {
            break;
        }
        hasEnded = loops != Tween::Forever && loop + 1 >= loops;
        // A yoyo's parts are reset only after the backward pass, because the forward pass that
        // follows goes through PlayTo, which ignores finished parts.
        if (!hasEnded && (loopType == LoopType::Restart || isBackward)) {
            Rewind();
        }
        loop += hasEnded ? 0 : 1;
    }
    if (IsActive() && onUpdate) {
        onUpdate();
    }
    if (IsActive() && hasEnded) {
        isFinished = true;
        if (onComplete) {
            onComplete();
        }
    }
}

void TweenState::Show(double time, bool isBackward) {
    // Without a length there is nothing to divide by: forward shows the end, backward the start.
    const float progress = duration > 0.0 ? static_cast<float>(time / duration) : isBackward ? 0.0f : 1.0f;
    const float eased = curve ? curve->Evaluate(progress) : Evaluate(ease, progress);
    if (write) {
        // The start is read at the first showing, after the delay, so it includes whatever changed
        // the value in the meantime.
        if (!std::exchange(hasBegun, true)) {
            from = from && !isRelative ? *from : read();
            to = aim ? aim(*from) : to;
        }
        const auto mix = [eased](float a, float b) { return eased == 1.0f ? b : Math::LerpUnclamped(a, b, eased); };
        write({mix(from->x, to.x), mix(from->y, to.y), mix(from->z, to.z), mix(from->w, to.w)});
    }
    const double timeline = ease == Ease::Linear && !curve ? time : eased * duration;
    if (isBackward) {
        // Last part first, so that where several parts write the same value, the earliest has the
        // final say. Show is called directly, which leaves the parts' onUpdate and onComplete
        // silent on the way back.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            TweenState& tween = *part->tween;
            const double local = timeline - part->start - tween.delay;
            if (local <= tween.duration && !tween.isKilled && tween.target.IsAlive()) {
                tween.Show(std::max(local, 0.0), true);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
        // A copy, since a callback may add parts.
        const Part part = parts[i];
        part.tween->PlayTo(timeline - part.start);
    }
}

void TweenState::Rewind() {
    // Only a relative tween that restarts reads a new start; a yoyo keeps its first one, to return
    // to it.
    hasBegun = hasBegun && !(isRelative && loopType == LoopType::Restart);
    for (const Part& part : parts) {
        part.tween->isFinished = false;
        part.tween->loop = 0;
        part.tween->Rewind();
    }
}

void TweenState::Complete() {
    if (loops != Tween::Forever) {
        PlayTo(TotalLength());
    }
}

void TweenState::OnLinkDisabled() {
    // A link that is gone, or has a destroyed object above it, is killed without being completed.
    bool isDestroyed = !link;
    for (const GameObject* object = link; object; object = object->Parent()) {
        isDestroyed |= object->IsDestroyed();
    }
    if (linkKind == TweenLink::CompleteAndKillOnDisable && !isDestroyed) {
        Complete();
    }
    isKilled = true;
}

} // namespace Engine::Detail
