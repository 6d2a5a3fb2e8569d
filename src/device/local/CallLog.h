#pragma once

#include "engine/core/Json.h"

#include <deque>

namespace Device {

/// One call to a phone service or an outside SDK.
struct Call {
    const char* service;
    const char* name;
    /// A JSON object. Keys and ids are masked.
    std::string arguments;
};

/// The latest calls to the local phone, for tools and tests. Questions that change nothing, such as whether an ad is
/// ready, are asked every frame and are not recorded.
class CallLog {
public:
    static constexpr std::size_t Capacity = 8192;

    using Arguments = std::initializer_list<Engine::Json::Member>;

    explicit CallLog(bool isRecording) : _isRecording(isRecording) {}

    void Record(const char* service, const char* name, Arguments arguments);
    /// Oldest first.
    std::deque<Call> Take();
    /// How many calls since the last Take made room for newer ones.
    int DroppedCount() const { return _droppedCount; }

private:
    bool _isRecording;
    std::deque<Call> _calls;
    int _droppedCount = 0;
};

} // namespace Device
