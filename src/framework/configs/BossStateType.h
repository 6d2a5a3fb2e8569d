/*
 * Lists the boss states under fixed numbers, with 6 left out.
 */
#pragma once

namespace LevelElements {

enum class BossStateType { Idle = 0, Idle2 = 1, Idle3 = 2, Squeezed = 3, SqueezedIdle = 4, Scared = 5, Angry = 7 };

}
