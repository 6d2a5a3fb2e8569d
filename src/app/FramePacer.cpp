#include "app/FramePacer.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace App {

using namespace Engine;

namespace {

constexpr double FrameLength = Time::FrameLength;
/// A picture may start this early, so that a monitor's jitter does not make frames come in twos and noughts.
constexpr double Tolerance = FrameLength * 0.25;
constexpr double SampleLength = 0.5;

} // namespace

void FramePacer::Pass(double seconds) {
    _lag += seconds;
    _sampleSeconds += seconds;
}

double FramePacer::SecondsToWait(int targetRate) const {
    const int frames = targetRate > 0 ? Math::RoundToInt(1.0 / (targetRate * FrameLength)) : 1;
    return std::max(Math::Clamp(frames, 1, MostFramesPerPicture) * FrameLength - Tolerance - _lag, 0.0);
}

int FramePacer::TakeFrames() {
    ++_samplePictures;
    if (_sampleSeconds >= SampleLength) {
        _pictureRate = static_cast<float>(_samplePictures / _sampleSeconds);
        _samplePictures = 0;
        _sampleSeconds = 0.0;
    }
    const int frames = Math::Clamp(Math::RoundToInt(_lag / FrameLength), 1, MostFramesPerPicture);
    _lag = std::min(_lag - frames * FrameLength, FrameLength * 0.5);
    return frames;
}

} // namespace App
