/*
 * Rewrites a text each frame from two shared strings, one on each line.
 */
#include "framework/dev/NavDebug.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace Infrastructure {

void NavDebug::Describe(Engine::Fields& fields) {
    fields("text", _text);
}

void NavDebug::Update() {
    _text->SetText(fmt::format("{}\n{}\n", *BuildComplete, *Linked));
}

} // namespace Infrastructure
