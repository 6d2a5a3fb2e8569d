/*
 * Small interface components for sprite-swapping buttons, grid cell sizes, a preselected button
 * and an on/off display.
 */
#include "sdk/debug/DebugControls.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace TessivarSDK {

using namespace Engine;

namespace {
constexpr float CellHeight = 150.0f;
}

void ButtonsComponent::Describe(Fields& fields) {
    fields("buttons", _buttons)("images", _images);
}

void ButtonsComponent::OnEnable() {
    // Stops at the shorter list: with three buttons and two images the third button gets no
    // handler. The handler looks both lists up by index at the click, so they must not shrink
    // while it is attached.
    for (std::size_t i = 0; i < std::min(_buttons.size(), _images.size()); ++i) {
        _buttons[i]->OnClick.Add(this,
                                 [this, i] { _buttons[i]->Host().RequireComponent<Image>().SetSprite(_images[i]); });
    }
}

void ButtonsComponent::OnDisable() {
    for (const Ref<Button>& button : _buttons) {
        // The handler holds `this`, so it has to go when the component is disabled.
        button->OnClick.Remove(this);
    }
}

void GridLayoutComponent::Describe(Fields& fields) {
    fields("rectTransform", _rectTransform)("columns", _columns);
}

void GridLayoutComponent::OnStart() {
    // Measured once, at the start: a width of 600 in 2 columns gives cells of 300 by 150. The
    // column count must not be 0, and no spacing is subtracted.
    const float width = _rectTransform->Width() / static_cast<float>(_columns);
    Host().RequireComponent<GridLayout>().SetCellSize({width, CellHeight});
}

void SelectButton::OnStart() {
    // Handlers have to be attached to the button by now to receive this click.
    Host().RequireComponent<Button>().Click();
}

void BoolData::Describe(Fields& fields) {
    fields("activeElement", _activeElement)("inActiveElement", _inActiveElement);
}

void BoolData::Initialize(bool isActive) {
    _activeElement->SetActive(isActive);
    _inActiveElement->SetActive(!isActive);
}

} // namespace TessivarSDK
