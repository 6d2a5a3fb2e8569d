#pragma once

#include "engine/scene/Component.h"

namespace TessivarSDK {

/// The buttons of the consent popup.
class PrivacyPolicyController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void AcceptPrivatePolicy();
    void OpenPrivatePolicyLink();
};

} // namespace TessivarSDK
