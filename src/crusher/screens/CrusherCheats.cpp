/*
 * Publishes named actions that grant currency or open the next-level popup, and switches off the
 * objects below its host on creation.
 */
#include "crusher/screens/CrusherCheats.h"

#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"

using namespace Infrastructure;

namespace Crusher {

void CrusherCheats::Describe(Engine::Fields& fields) {
    fields("moneyAmount", _moneyAmount)("bonesAmount", _bonesAmount);
    fields.Action("NextLevel", this, &CrusherCheats::NextLevel);
    // The amount is read when the action runs, not when it is registered, so a changed field value
    // counts from the next use on.
    fields.Action("AddMoney", this, [](CrusherCheats* cheats) { cheats->AddMoney(cheats->_moneyAmount); });
    fields.Action("AddBones", this, [](CrusherCheats* cheats) { cheats->AddBones(cheats->_bonesAmount); });
}

void CrusherCheats::OnCreate() {
    for (Engine::GameObject* child : Host().Children()) {
        child->SetActive(false);
    }
}

void CrusherCheats::NextLevel() const {
    // Opens the same popup as stepping onto the next-level point does; the change of arena starts
    // only when the popup's button is pressed.
    Resolve<ScreenService>().ShowPopup(UI::UIPopupType::NEXT_LEVEL);
}

void CrusherCheats::AddMoney(int amount) const {
    TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, amount);
}

void CrusherCheats::AddBones(int amount) const {
    TinyPlayerData::AddCurrency(CurrencyType::Bones, amount);
}

} // namespace Crusher
