/*
 * Registers the types of the crusher module with the engine, in batches passed to Types::Add as
 * template arguments. The batches roughly follow the module's folders: arrows, configs, economy,
 * HUD and input, startup and level, screens, snake, and last the enemies with their spawners. A
 * new type that content is to use needs both its header above and a place in one of these lists.
 */
#include "crusher/CrusherTypes.h"

#include "crusher/arrows/ArrowMediator.h"
#include "crusher/arrows/ArrowToClosestEnemy.h"
#include "crusher/arrows/ObjectiveArrows.h"
#include "crusher/configs/CrusherAssetLinksConfig.h"
#include "crusher/configs/CrusherEnemiesConfig.h"
#include "crusher/configs/CrusherUpgradesConfig.h"
#include "crusher/economy/CrusherMoneyParticles.h"
#include "crusher/economy/CrusherPlusCurrencyLabel.h"
#include "crusher/economy/CrusherRewardChest.h"
#include "crusher/economy/CrusherSellBonesPoint.h"
#include "crusher/economy/CrusherUpgradesPoint.h"
#include "crusher/enemies/StickmanEnemy.h"
#include "crusher/hud/CapacityBar.h"
#include "crusher/hud/ProgressBar.h"
#include "crusher/hud/ProgressLabel.h"
#include "crusher/input/CrusherJoystick.h"
#include "crusher/level/CrusherArena.h"
#include "crusher/level/CrusherBase.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/level/CrusherNextLevelPoint.h"
#include "crusher/screens/CrusherCheats.h"
#include "crusher/screens/CrusherPanels.h"
#include "crusher/screens/CrusherUICompleteLevelPopup.h"
#include "crusher/screens/CrusherUIStateListner.h"
#include "crusher/screens/CrusherUITestAdsPanel.h"
#include "crusher/screens/CrusherUIUpgradeView.h"
#include "crusher/screens/CrusherUpgradesPopup.h"
#include "crusher/snake/CrusherSnakeLevel.h"
#include "crusher/snake/CrusherSnakePlayer.h"
#include "crusher/snake/CrusherSnakeSatellite.h"
#include "crusher/snake/CrusherSnakeTriggers.h"
#include "crusher/snake/CrusherSnakeView.h"
#include "crusher/spawners/SpawnerShapes.h"
#include "crusher/startup/CrusherGameBootstrapper.h"
#include "engine/assets/Types.h"

using namespace Configs;
using namespace Snake;
using namespace UI;
using Engine::Types::Add;

namespace Crusher {

// Unqualified names are looked up in Crusher first, and a match there hides the same name in
// Configs, Snake or UI. A name that two of those three declare as different types, and Crusher
// does not, would be ambiguous and fail to compile.
void RegisterCrusherTypes() {
    // AbstractArrow is absent because its Target() is pure, so no object of that class itself can
    // exist.
    Add<ArrowMediator, ArrowToClosestEnemy, ArrowToDestroyableBuilding, ArrowToNextLevel, ArrowToSellBonesZone,
        ArrowToUpgradeZone, TutorialArrowToEatItLabel>();
    Add<CrusherAssetLinksConfig, CrusherEnemiesConfig, CrusherUpgradesConfig, SellPointSettings>();
    Add<CrusherMoneyParticles, CrusherPlusCurrencyLabel, CrusherRewardChest, CrusherSellBonesPoint,
        CrusherUpgradesPoint>();
    Add<CapacityBar, ProgressBar, ProgressLabel, CrusherJoystick>();
    // Add is given types and no separate names, while content spells them the same way: the arena
    // benchmark's level has a "CrusherArena" key. Take care with such content when renaming a
    // class.
    Add<CrusherGameBootstrapper, CrusherArena, CrusherBase, CrusherLevelController, CrusherNextLevelPoint>();
    Add<CrusherCheats, CrusherUICompleteLevelPanel, CrusherUICompleteLevelPopup, CrusherUIFailedLevelPanel,
        CrusherUIGamePlayPanel, CrusherUIMainMenuPanel, CrusherUIProgressWidth, CrusherUIRewardeButtonView,
        CrusherUIStateListner, CrusherUITestAdsPanel, CrusherUIUpgradeView, CrusherUpgradesPopup>();
    Add<CrusherSnakeFoodTrigger, CrusherSnakeHead, CrusherSnakeLevelPlaneController, CrusherSnakeOverweightLabel,
        CrusherSnakePlayer, CrusherSnakeSatellite, CrusherSnakeTriggers>();
    // The same benchmark fills its arena through a "CrusherEnemySpawnZoneBox" entry and counts the
    // crowd by looking for "StickmanEnemy".
    Add<StickmanEnemy, CrusherDestroyableBuildingZone, CrusherEnemySpawnerBuildingBox, CrusherEnemySpawnerBuildingRound,
        CrusherEnemySpawnZoneBox, CrusherEnemySpawnZoneRound>();
}

} // namespace Crusher
