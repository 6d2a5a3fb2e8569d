/*
 * Predicts where a moving collider will be from where it has been. Watch adds one box per frame,
 * so a position in the history is also a time. FindPeriod looks for a delay after which the boxes
 * repeat, and Forecast then reads the future from one cycle back; without a cycle it stretches the
 * box along the present motion.
 */
#include "playtest/game/Hazard.h"

#include "engine/physics/Collider.h"
#include "framework/helpers/Constants.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int ShortestPeriod = 30;
constexpr int LongestPeriod = 600;
/// Several moments are compared, as a mover passes each place twice a cycle and may rest at its ends.
constexpr int ComparedMoments[] = {0, 8, 24};
// A limit on the sum over the compared moments, not on any one of them.
constexpr float MaxMismatch = 0.25f;
/// Without a cycle, how far ahead the present motion is trusted.
constexpr int TrustedFrames = 40;

// Both corners count, so a box shifted by 0.1 gives 0.2, and one that changes size is noticed too.
float Mismatch(const Bounds& a, const Bounds& b) {
    return Distance(a.min, b.min) + Distance(a.max, b.max);
}

} // namespace

Hazard::Hazard(Collider& collider)
    : _collider(collider),
      _cuts(collider.Host().Layer() == Constants::PhysicsLayers::DAMAGERS), _history{collider.WorldBounds()} {}

void Hazard::Watch() {
    // Trims rarely but deeply, from over 2400 boxes to 1200. FindPeriod looks back at most 624
    // frames, so it loses nothing.
    if (std::ssize(_history) > 4 * LongestPeriod) {
        _history.erase(_history.begin(), _history.end() - 2 * LongestPeriod);
    }
    // A destroyed collider repeats its last box, which keeps one entry per frame.
    _history.push_back(_collider.IsAlive() ? _collider->WorldBounds() : Now());
}

bool Hazard::IsPresent() const {
    // Some switch their colliders on only once the snake is near.
    return _collider.IsAlive() && _collider->Host().IsActiveInHierarchy();
}

bool Hazard::IsMoving() const {
    // The comparison with 30 frames ago catches a mover that is resting just now.
    return Mismatch(Now(), Ago(1)) > 0.0f || Mismatch(Now(), Ago(ShortestPeriod)) > 0.0f;
}

const Bounds& Hazard::Ago(int frames) const {
    // Reaching back past the start gives the oldest box.
    return _history[static_cast<std::size_t>(std::max<std::ptrdiff_t>(std::ssize(_history) - 1 - frames, 0))];
}

void Hazard::FindPeriod() {
    // Keeps the comparisons inside the history, where Ago does not clamp. With 100 boxes the
    // longest period tried is 99 - 24 = 75.
    const int longest =
        std::min(LongestPeriod, static_cast<int>(_history.size()) - 1 - std::ranges::max(ComparedMoments));
    float leastMismatch = MaxMismatch;
    _period = 0;
    for (int period = ShortestPeriod; period <= longest && leastMismatch > 0.0f; ++period) {
        float mismatch = 0.0f;
        for (const int moment : ComparedMoments) {
            mismatch += Mismatch(Ago(moment), Ago(moment + period));
        }
        // Strictly less, so of equal matches the shortest period wins over its multiples.
        // Something that stands still matches exactly at the first period tried.
        if (mismatch < leastMismatch) {
            leastMismatch = mismatch;
            _period = period;
        }
    }
}

Bounds Hazard::Forecast(int frames) const {
    if (_period > 0) {
        // With a period of 40, 50 frames ahead is 10 into the cycle, which looked the same 30
        // frames ago.
        return Ago(_period - frames % _period);
    }
    const auto ahead = static_cast<float>(std::min(frames, TrustedFrames));
    Bounds bounds = Now();
    // The box covers the whole way and not just its end: at 0.05 a frame, 60 frames ahead is
    // capped at 40 and stretches it by 2.
    bounds.Encapsulate(Now().min + (Now().min - Ago(1).min) * ahead);
    bounds.Encapsulate(Now().max + (Now().max - Ago(1).max) * ahead);
    return bounds;
}

} // namespace Playtest
