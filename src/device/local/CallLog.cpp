/*
 * Keeps a bounded queue of calls, with arguments stored as JSON text.
 */
#include "device/local/CallLog.h"

#include <utility>

namespace Device {

void CallLog::Record(const char* service, const char* name, Arguments arguments) {
    if (!_isRecording) {
        return;
    }
    // Dropping the oldest before adding keeps the queue at Capacity or below.
    if (_calls.size() == Capacity) {
        _calls.pop_front();
        ++_droppedCount;
    }
    Engine::Json json = Engine::Json::Object();
    json.Members() = arguments;
    _calls.push_back({service, name, json.ToString()});
}

std::deque<Call> CallLog::Take() {
    _droppedCount = 0;
    return std::exchange(_calls, {});
}

} // namespace Device
