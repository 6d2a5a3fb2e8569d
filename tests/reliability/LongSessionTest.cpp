#include "engine/assets/Assets.h"
#include "reliability/LongForm.h"
#include "support/GameTest.h"

namespace {

using ReliabilityOfLongSessions = Testing::GameTest;

TEST_F(ReliabilityOfLongSessions, ObjectsDoNotPileUpFromLevelToLevel) {
    Preset("CurrenLevelIndex", 25);
    // A longer snake and more shots are rightly more objects, so there must be nothing left to buy.
    Preset("LengthLevel", 29);
    Preset("DamageUpgradesCount", 16);
    Preset("ProjectilesBirfucationUpgradesCount", 5);
    Launch();
    // Each turn of the loop levels ends at the same one; the first fills the pools of effects.
    const std::string turn =
        fmt::format("play {}", Engine::Assets::ReadJson("Configs/LoopLevels")["levels"].Items().size());
    Run(turn);
    const double objects = Run("step 300")["objects"].AsNumber();
    for (int turns = Testing::IsLongForm() ? 20 : 1; turns > 0; --turns) {
        Run(turn);
        EXPECT_NEAR(Run("step 300")["objects"].AsNumber(), objects, objects * 0.05) << State().ToString();
    }
}

} // namespace
