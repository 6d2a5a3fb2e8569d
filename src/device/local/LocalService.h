#pragma once

#include "device/local/CallLog.h"
#include "engine/core/Event.h"

namespace Device {

/// What the local services share: they note each call, and answer in later frames as the real ones do.
class LocalService : public Engine::Object {
protected:
    /// How long an answer takes, in seconds.
    static constexpr float Latency = 0.05f;

    LocalService(const char* name, CallLog& calls);

    void Record(const char* call, CallLog::Arguments arguments = {}) const { _calls.Record(_name, call, arguments); }
    /// Real seconds, which also pass while the game is suspended. Even with none, `answer` waits for the next frame.
    void After(float seconds, Engine::Action answer);

private:
    struct Pending {
        float secondsLeft;
        Engine::Action answer;
    };

    void OnTick_Handler(float seconds);

    const char* _name;
    CallLog& _calls;
    std::vector<Pending> _pending;
};

} // namespace Device
