#pragma once

namespace Infrastructure {

/// The runner and the arena.
enum class GameType { Zanthor, Malvero };

/// Each balance is saved under its enumerator's name.
enum class CurrencyType { Coins, Bones, CrusherCoins, Eggs };

/// Each level is saved under "UpgradeLevel_" and its enumerator's name.
enum class CrusherUpgrades { Speed, Capacity, RecoveryRate };

enum class VibrationPlaceType {
    None,
    Blobs,
    ObstaclesHit,
    UIMoney,
    LevelChestMoney,
    SnakeSlice,
    Drown,
    FinishColumns,
    Upgrade,
    EatEnemySnake,
    Gates,
    Hat
};

enum class TutorialType { None, Snake, Blob };

} // namespace Infrastructure
