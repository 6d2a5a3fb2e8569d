/*
 * Gathers light, sky colours and fog for one pass from the render settings, with the defaults as
 * fallbacks for the sky material's colours.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

Atmosphere Atmosphere::Of(const RenderSettings& settings) {
    Atmosphere air;
    air.toLight = settings.lightDirection.Normalized();
    air.sky = settings.skybox ? settings.skybox.get() : &Material::Default();
    air.sunColor = air.sky->GetColor("_SunColor", air.sunColor);
    air.shadeColor = air.sky->GetColor("_ShadeColor", air.shadeColor);
    air.horizonColor = air.sky->GetColor("_HorizonColor", air.horizonColor);
    if (settings.isFogEnabled) {
        air.horizonColor = settings.fogColor;
        air.fogStart = settings.fogStart;
        // Keeps the fog at least 1 deep: start 10 and end 5 give 11. Without fog the end stays
        // empty.
        air.fogEnd = std::max(settings.fogEnd, settings.fogStart + 1.0f);
    }
    return air;
}

} // namespace Engine
