/*
 * Spreads the projectiles of a volley evenly on a circle across the line of flight, with a radius
 * that grows with their number.
 */
#include "snake/projectiles/ProjectilesBifurcator.h"

#include "framework/configs/GameConfig.h"
#include "framework/helpers/MathHelper.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/loading/ResourcesService.h"

using namespace Engine;
using namespace Infrastructure;

namespace Snake {

void ProjectilesBifurcator::Initialize(int currentUpgrades) {
    const Configs::SecondFinishConfig& config = Resolve<ResourcesService>().GameConfig().SecondFinishConfig;
    const auto count = static_cast<float>(currentUpgrades);
    const auto maxCount = static_cast<float>(config.MaxBirfucationUpgradesCount);
    const float radius =
        currentUpgrades == 1 ? 0.0f : MathHelper::Remap(1.0f, maxCount, config.MinRadius, config.MaxRadius, count);
    _moveTime = config.MoveTime;
    _points.clear();
    for (int i = 0; i < currentUpgrades; ++i) {
        // With x from the sine, the first point lies at +x; two projectiles part to (r, 0) and
        // (-r, 0).
        const float angle = (90.0f + static_cast<float>(i) * 360.0f / count) * Math::Deg2Rad;
        _points.push_back({std::sin(angle) * radius, std::cos(angle) * radius, 0.0f});
    }
}

} // namespace Snake
