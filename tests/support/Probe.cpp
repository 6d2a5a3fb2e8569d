/*
 * Keeps a journal of engine callbacks, shared by all probes. Each callback goes through `Note`,
 * which appends "Object.Call" and then runs the hook stored under that same text, if there is one.
 */
#include "support/Probe.h"

#include "engine/assets/Types.h"
#include "engine/core/Static.h"

namespace Testing {

namespace {

Engine::Static<Probe::Journal> journal;

} // namespace

Probe::Journal& Probe::Install() {
    Engine::Types::Add<Probe>();
    return *journal;
}

void Probe::Describe(Engine::Fields& fields) {
    fields("number", number)("mood", mood)("partner", partner)("onPoke", onPoke);
    fields.Action("Poke", this, [](Probe* probe) { ++probe->number; });
}

void Probe::Note(const std::string& call) {
    const std::string entry = Host().Name() + "." + call;
    journal->text += journal->text.empty() ? entry : " " + entry;
    // The hook is taken out of the map before it runs, so it fires once and may itself add hooks.
    if (const auto hook = journal->hooks.extract(entry)) {
        hook.mapped()();
    }
}

} // namespace Testing
