#pragma once

namespace App {

/// Fits the game's fixed frames to real time: a slow machine runs a few of them for each picture, a fast one waits.
class FramePacer {
public:
    /// Beyond this the game slows down, so that a stall does not turn into a leap.
    static constexpr int MostFramesPerPicture = 6;

    void Pass(double seconds);
    /// Until the next picture is due at this many a second; zero when it is.
    double SecondsToWait(int targetRate) const;
    /// How many frames to run for the picture that is due.
    int TakeFrames();
    /// Pictures a second, measured over the last half second or so.
    float PictureRate() const { return _pictureRate; }

private:
    /// Real time that no frame has been run for yet. Negative when the game is slightly ahead.
    double _lag = 0.0;
    double _sampleSeconds = 0.0;
    int _samplePictures = 0;
    float _pictureRate = 60.0f;
};

} // namespace App
