/*
 * Queues the services' answers and runs them from the application's tick once their time is up.
 */
#include "device/local/LocalService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Device {

LocalService::LocalService(const char* name, CallLog& calls) : _name(name), _calls(calls) {
    Engine::Application::OnTick.Add(this, &LocalService::OnTick_Handler);
}

void LocalService::After(float seconds, Engine::Action answer) {
    _pending.push_back({seconds, std::move(answer)});
}

void LocalService::OnTick_Handler(float seconds) {
    // By index: an answer may add others, which wait for the next frame.
    for (std::size_t i = 0, count = _pending.size(); i < count; ++i) {
        // At 0.02 seconds a frame, a wait of 0.05 goes to 0.03, 0.01 and then below zero, so the
        // answer runs in the third frame.
        _pending[i].secondsLeft -= seconds;
        if (_pending[i].secondsLeft <= 0.0f) {
            // The answer is moved out first: if it calls After, `_pending` may reallocate under
            // it. The null left behind marks the entry for the erase below.
            Engine::Log::Shielded(std::exchange(_pending[i].answer, nullptr));
        }
    }
    std::erase_if(_pending, [](const Pending& pending) { return !pending.answer; });
}

} // namespace Device
