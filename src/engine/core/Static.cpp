#include "engine/core/Static.h"

#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {

struct Entry {
    void (*reset)(void*);
    void* variable;
};

std::vector<Entry>& Entries() {
    // Never destroyed, as a Static may be first used while the process starts or ends.
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

} // namespace

void Detail::ResetAtShutdown(void (*reset)(void*), void* variable) {
    Entries().push_back({reset, variable});
}

void ResetStatics() {
    // A destructor may bring a Static back; it then comes round again.
    while (!Entries().empty()) {
        const Entry entry = Entries().back();
        Entries().pop_back();
        entry.reset(entry.variable);
        FreeRetired();
    }
}

} // namespace Engine
