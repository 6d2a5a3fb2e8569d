#pragma once

#include "engine/scene/Component.h"

namespace Crusher {

/// A developer's shortcuts. It switches off the buttons below it, so that players never see them.
class CrusherCheats final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void NextLevel() const;
    void AddMoney(int amount) const;
    void AddBones(int amount) const;

private:
    void OnCreate() override;

    /// What the "AddMoney" and "AddBones" actions give.
    int _moneyAmount = 1000;
    int _bonesAmount = 10;
};

} // namespace Crusher
