/*
 * Shows progress through a style as a row of items, each displaying one of three objects.
 * RefreshBar gives each item its list index, so the order of the list decides which level an item
 * stands for.
 */
#include "ui/menu/UILevelPrrogressBarView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "framework/data/TinyPlayerData.h"

using namespace Engine;
using namespace Infrastructure;

namespace UI {

namespace {

constexpr int LevelsPerStyle = 5;
constexpr float PulseScale = 0.25f;
constexpr float PulseSpeed = 5.0f;

} // namespace

void UIProgressBarItem::Describe(Fields& fields) {
    fields("complete", _complete)("notStarted", _notStarted)("current", _current);
}

void UIProgressBarItem::Init(int itemId) {
    // With 3 levels left the current id is 2: items 0 and 1 are complete, 2 is current, 3 and 4
    // are not started.
    const int currentId = LevelsPerStyle - TinyPlayerData::LevelLeftToNextStyle();
    _current->SetActive(itemId == currentId);
    _notStarted->SetActive(itemId > currentId);
    _complete->SetActive(itemId < currentId);
}

void UIProgressBarItem::Update() {
    if (_current->IsActiveSelf()) {
        // The absolute value keeps the pulse between 0 and 1, so the scale moves between 1 and
        // 1.25 and never shrinks below normal.
        const auto pulse = static_cast<float>(std::abs(std::sin(PulseSpeed * Time::Now())));
        _current->SetLocalScale(Vector3::Uniform(1.0f + PulseScale * pulse));
    }
}

void UILevelPrrogressBarView::Describe(Fields& fields) {
    fields("levelIndicators", _levelIndicators);
}

void UILevelPrrogressBarView::RefreshBar() {
    for (int i = 0; i < std::ssize(_levelIndicators); ++i) {
        _levelIndicators[i]->Init(i);
    }
}

} // namespace UI
