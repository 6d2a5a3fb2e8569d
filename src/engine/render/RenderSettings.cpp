/*
 * Holds the one settings object that Current hands out to be read and changed.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<RenderSettings> current;

} // namespace

RenderSettings& RenderSettings::Current() {
    return *current;
}

} // namespace Engine
