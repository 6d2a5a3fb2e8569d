/*
 * Registers the classes that level content is built from: road elements, obstacles, finishes,
 * style parts and visual effects. It holds no state and has a single entry point, which passes the
 * classes to the engine's type registry as template arguments. The includes are needed because the
 * registry is given the classes themselves and not their names as text. A new class that content
 * should be able to use has to be added to one of the lists.
 */
#include "levels/LevelsTypes.h"

#include "engine/assets/Types.h"
#include "levels/common/Damager.h"
#include "levels/common/DisableWithScale.h"
#include "levels/common/DisableZone.h"
#include "levels/common/EffectSwapper.h"
#include "levels/common/PlayEffectOnCollision.h"
#include "levels/finish/FinishCamerasController.h"
#include "levels/finish/boss/BossAnimationController.h"
#include "levels/finish/boss/BossPlatformController.h"
#include "levels/finish/boss/BossStatesController.h"
#include "levels/finish/columns/FinishChestController.h"
#include "levels/finish/columns/FinishCompleteFXController.h"
#include "levels/finish/columns/LevelFinishController.h"
#include "levels/finish/money/MoneyParticles.h"
#include "levels/finish/path/FinishPath.h"
#include "levels/finish/path/LinePathElement.h"
#include "levels/finish/path/ScrewPathElement.h"
#include "levels/finish/pillars/ConeBlendShapeController.h"
#include "levels/finish/pillars/EnableByDistance.h"
#include "levels/finish/pillars/FinishWithPillarsGenerator.h"
#include "levels/finish/pillars/HighScoreMarkController.h"
#include "levels/finish/pillars/LevelFinishWithPillarsController.h"
#include "levels/finish/pillars/PillarController.h"
#include "levels/finish/pillars/SegmentController.h"
#include "levels/level/LevelController.h"
#include "levels/obstacles/InteractionsEnabler.h"
#include "levels/obstacles/ObstacleMoveController.h"
#include "levels/obstacles/ObstacleRotationController.h"
#include "levels/obstacles/ObstaclesController.h"
#include "levels/obstacles/TransparencyNearTheCameraController.h"
#include "levels/road/Food.h"
#include "levels/road/HatPromoObject.h"
#include "levels/road/PathElement.h"
#include "levels/road/RotationElement.h"
#include "levels/road/TriggersSequence.h"
#include "levels/road/TutorialElement.h"
#include "levels/styles/CustomizableFinish.h"
#include "levels/visuals/BlendTextures.h"
#include "levels/visuals/BlobsPathGenerator.h"
#include "levels/visuals/PingPongDissolve.h"
#include "levels/visuals/RotationOverTime.h"
#include "levels/visuals/ScalerTween.h"
#include "levels/visuals/Vfx.h"

namespace LevelElements {

// Has to run before level content that uses these classes is loaded, as they are unknown to it
// until then. The calls are grouped by subject, and one call can take several classes.
void RegisterLevelsTypes() {
    using Engine::Types::Add;
    Add<LevelController>();
    // FallingRotationElement has no include of its own name above; its declaration arrives through
    // another of the headers, so removing an include can break more than the class it is named
    // after.
    Add<Food, TriggersSequence, PathElement, RotationElement, FallingRotationElement, TutorialElement,
        HatPromoObject>();
    Add<Obstacle, ObstaclesController, ObstacleMoveController, ObstacleRotationController>();
    Add<InteractionsEnabler, TransparencyNearTheCameraController>();
    // Damager is listed although it has no fields, because content still has to be able to put the
    // marker on a collider. AxisScaleSettings is not listed: it is a plain struct held by value
    // inside DisableWithScale and described as part of it.
    Add<Damager, DisableWithScale, DisableZone, PlayEffectOnCollision, EffectSwapper>();
    Add<FinishPath, ScrewPathElement, LinePathElement, FinishCamerasController>();
    Add<LevelFinishController, FinishChestController, FinishCompleteFXController>();
    Add<LevelFinishWithPillarsController, FinishWithPillarsGenerator, HighScoreMarkController, EnableByDistance>();
    // RoadController likewise comes in through a header with another name.
    Add<RoadController, SegmentController, PillarController, ConeBlendShapeController>();
    Add<BossPlatformController, BossStatesController, BossAnimationController, MoneyParticles>();
    // These four belong to the level's surroundings and the two below to its finish; none of the
    // six has an include of its own name.
    Add<CustomizableBackground, CustomizableRoad, CustomizableIslandSegment, CustomizableWater>();
    Add<CustomizableFinishCylinder, CustomizableFinishPlatform>();
    Add<Vfx, ScalerTween, RotationOverTime, PingPongDissolve, BlendTextures, BlobsPathGenerator>();
}

} // namespace LevelElements
