#pragma once

#include "ui/widgets/ButtonAction.h"

namespace UI {

/// Opens the support form in the browser, with the device and the version filled in.
class OpenSupportFormButton final : public ButtonAction {
public:
    static std::string FormAddress(std::string_view baseAddress, std::string_view deviceModel,
                                   std::string operatingSystem, std::string_view applicationVersion);

    void Describe(Engine::Fields& fields) override;

private:
    void Button_OnClick() override;
};

} // namespace UI
