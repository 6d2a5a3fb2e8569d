#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine::Detail {

/// A tween, a sequence or one of a sequence's parts. Time only moves forward for it.
struct TweenState {
    struct Part {
        double start = 0.0;
        std::shared_ptr<TweenState> tween;
    };

    /// Adds a tween to those that are stepped.
    static std::shared_ptr<TweenState> Start(const Object* target, float seconds);
    static std::vector<std::shared_ptr<TweenState>>& Playing();

    bool IsActive() const;
    /// With its delay and all its loops; an endless one counts once.
    double TotalLength() const;
    /// `time` counts from when it was started, its delay included.
    void PlayTo(double time);
    void Complete();
    void OnLinkDisabled();

    Life target;
    Life id;
    Ref<GameObject> link;
    TweenLink linkKind = TweenLink::KillOnDisable;

    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool isUnscaled = false;
    Action onUpdate;
    Action onComplete;

    /// What is animated, as up to four numbers. `read` gives the start value; `aim` may derive the end from it.
    std::function<Vector4()> read;
    std::function<Vector4(Vector4 from)> aim;
    std::function<void(Vector4)> write;
    std::optional<Vector4> from;
    Vector4 to;
    /// Reads its start anew for every loop.
    bool isRelative = false;

    /// In order of their start.
    std::vector<Part> parts;
    double lastAppended = 0.0;

    double elapsed = 0.0;
    int loop = 0;
    bool isPart = false;
    bool hasBegun = false;
    bool isFinished = false;
    bool isKilled = false;

private:
    void Show(double time, bool isBackward);
    void Rewind();
};

} // namespace Engine::Detail
