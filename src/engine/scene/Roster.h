#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The enabled components of one kind, in the order in which they were enabled, for the system that steps or draws
/// them. They add themselves in OnEnable and remove themselves in OnDisable, also in the middle of a pass.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.push_back(member); }

    void Remove(T* member) {
        // From the back: what comes and goes often is there.
        const auto found = std::find(_members.rbegin(), _members.rend(), member);
        if (found == _members.rend()) {
            return;
        }
        if (_passes == 0) {
            _members.erase(std::next(found).base());
        } else {
            *found = nullptr;
            _hasGaps = true;
        }
    }

    /// Members added during the pass wait for the next one. An exception is logged and the pass goes on.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_hasGaps && _passes == 0) {
            std::erase(_members, nullptr);
            _hasGaps = false;
        }
        ++_passes;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) {
                Log::Shielded([&] { visit(*member); });
            }
        }
        --_passes;
    }

private:
    std::vector<T*> _members;
    int _passes = 0;
    bool _hasGaps = false;
};

} // namespace Engine
