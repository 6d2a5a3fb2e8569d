/*
 * Adds an overweight label to the snake's level display. The label follows the bones by itself
 * through the currency event, while the level object passes on the snake's scale so that the label
 * grows with the body.
 */
#include "crusher/snake/CrusherSnakeLevel.h"

#include "crusher/configs/CrusherUpgradesConfig.h"
#include "engine/assets/Fields.h"
#include "framework/data/TinyPlayerData.h"
#include "snake/model/SnakeModel.h"
#include "snake/view/SnakeView.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

void CrusherSnakeOverweightLabel::Describe(Fields& fields) {
    SnakeLabel::Describe(fields);
    fields("label", _label);
}

// Checks once at creation, because the event tells only of later changes and the player may
// already be carrying a full load.
void CrusherSnakeOverweightLabel::OnCreate() {
    CheckOverweight();
    TinyPlayerData::OnAnyCurrencyChanged.Add(this, [this](CurrencyType type, int) {
        // Coins and other currencies do not count towards the load, so their changes are skipped.
        if (type == CurrencyType::Bones) {
            CheckOverweight();
        }
    });
}

void CrusherSnakeOverweightLabel::CheckOverweight() {
    _label->SetActive(Configs::CrusherUpgradesConfig::IsOverweight());
}

} // namespace UI

namespace Snake {

CrusherSnakeLevel::CrusherSnakeLevel(const Configs::SnakeConfig& config, SnakeModel& model, SnakeView& view,
                                     GameObject& snake)
    : SnakeLevel(config, model, view, snake),
      _overweightLabel(snake.GetComponentInChildren<UI::CrusherSnakeOverweightLabel>(true)) {}

// Passes the scale straight to the view, with `force` left as the caller gave it.
void CrusherSnakeLevel::RefreshHeadScale(float newScale, bool force) {
    View().SetHeadScale(newScale, force);
}

void CrusherSnakeLevel::RefreshSnakeLevelPanel() {
    SnakeLevel::RefreshSnakeLevelPanel();
    // A snake without this label in its children is allowed, and then just the base panel is
    // refreshed.
    if (_overweightLabel) {
        _overweightLabel->RefreshSnakePlaneScale(Model().NodeScaleMultiplier());
    }
}

} // namespace Snake
