/*
 * Checks how the coin and gem counters follow the player's balance. The counters are spawned from
 * their template and read through the text they show, while the tests change the balance and step
 * time.
 */
#include "engine/ui/Text.h"
#include "framework/data/TinyPlayerData.h"
#include "support/EngineTest.h"
#include "ui/counters/UICoinDataView.h"
#include "ui/counters/UIGemsDataView.h"

using namespace Engine;
using namespace Infrastructure;
using namespace UI;

namespace {

class CountersTest : public Testing::EngineTest {
protected:
    CountersTest() {
        // Set before the counters are spawned, so that they start out showing 100.
        TinyPlayerData::SetCoins(100);
        Spawn(R"({ "template": "Prefabs/UI/Counters" })");
        UICoinDataView::Instance->Show();
        UIGemsDataView::Instance->Show();
    }

    static std::string Shown(const Component& counter) {
        return counter.Host().GetComponentInChildren<Text>()->GetText();
    }
};

TEST_F(CountersTest, CoinsCountUpOnlyWhenToldAndOverlappingCountsEndAtTheBalance) {
    UICoinDataView& coins = *UICoinDataView::Instance;
    TinyPlayerData::AddCoins(600);
    Step(10);
    EXPECT_EQ(Shown(coins), "100");

    // The count runs from 100 to 700, so about halfway through it should show around 400.
    coins.OnCurrencyChanged_Handler(0);
    Step(29);
    EXPECT_NEAR(std::stoi(Shown(coins)), 400, 15);

    // This second count starts while the first is still running. Both must end at the balance, 100
    // + 600 + 200 = 900.
    TinyPlayerData::AddCoins(200);
    coins.OnCurrencyChanged_Handler(0);
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(coins), "900");
}

TEST_F(CountersTest, GemsFollowTheirOwnCurrency) {
    // Two currencies are raised by different amounts, so a sum or a mix-up would not read 40.
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, 40);
    TinyPlayerData::AddCurrency(CurrencyType::Bones, 7);
    StepSeconds(1.1f);
    EXPECT_EQ(Shown(*UIGemsDataView::Instance), "40");
}

TEST_F(CountersTest, TheIconPulsesUntilTheLastCoinHasLanded) {
    UICoinDataView& coins = *UICoinDataView::Instance;
    coins.AddFlyCount(5);
    // 5 - 4 leaves one coin in flight, so the icon is still enlarged. The last -1 brings the count
    // to 0, and the scale must return to exactly one.
    coins.AddFlyCount(-4);
    Step(7);
    EXPECT_GT(coins.Icon().LocalScale().x, 1.1f);
    coins.AddFlyCount(-1);
    Step(7);
    EXPECT_EQ(coins.Icon().LocalScale(), Vector3::One);
}

} // namespace
