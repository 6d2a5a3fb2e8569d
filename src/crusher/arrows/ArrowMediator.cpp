/*
 * Decides which one arrow is up, taking an arrow's place in the list as its strength. The current
 * index and the arrows' waiting flags are the whole state, and ShowArrow and HideArrow change them
 * together. Each level load resets both, so no request outlives its level.
 */
#include "crusher/arrows/ArrowMediator.h"

#include "crusher/arrows/AbstractArrow.h"
#include "crusher/services/CrusherLevelsMangerService.h"
#include "engine/assets/Fields.h"
#include "engine/core/Errors.h"
#include "framework/hub/ServicesHubBase.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

void ArrowMediator::Describe(Fields& fields) {
    fields("arrows", _arrows);
}

void ArrowMediator::OnCreate() {
    Instance = this;
    Initialize();
}

void ArrowMediator::OnEnable() {
    Resolve<CrusherLevelsMangerService>().OnLevelLoaded.Add(this, &ArrowMediator::Initialize);
}

void ArrowMediator::OnDisable() {
    Resolve<CrusherLevelsMangerService>().OnLevelLoaded.Remove(this);
}

void ArrowMediator::Initialize() {
    for (const auto& arrow : _arrows) {
        arrow->IsWaitingForShow = false;
        arrow->Hide();
    }
    _currentIndex = NoArrow;
}

int ArrowMediator::IndexOf(const AbstractArrow& arrow) const {
    const auto found = std::find(_arrows.begin(), _arrows.end(), &arrow);
    if (found == _arrows.end()) {
        throw ContentError(arrow.Host().HierarchyPath() + " is not among the mediator's arrows");
    }
    return static_cast<int>(found - _arrows.begin());
}

void ArrowMediator::ShowArrow(AbstractArrow& arrow) {
    const int index = IndexOf(arrow);
    // NoArrow is below every index, so the first request wins at once. With arrow 3 up, a request
    // for 1 waits, one for 4 takes over and leaves 3 waiting, and a second one for 3 changes
    // nothing.
    if (index < _currentIndex) {
        arrow.IsWaitingForShow = true;
    } else if (index > _currentIndex) {
        if (_currentIndex != NoArrow) {
            _arrows[_currentIndex]->IsWaitingForShow = true;
            _arrows[_currentIndex]->Hide();
        }
        // It may still be waiting from a turn that went to a weaker arrow.
        arrow.IsWaitingForShow = false;
        arrow.Show();
        _currentIndex = index;
    }
}

void ArrowMediator::HideArrow(AbstractArrow& arrow) {
    arrow.IsWaitingForShow = false;
    // An arrow that was not up merely loses its place in the queue.
    if (IndexOf(arrow) != _currentIndex) {
        return;
    }
    arrow.Hide();
    // Cleared before the next arrow is shown, or ShowArrow would compare it with the one just
    // hidden and send a weaker one back to waiting.
    _currentIndex = NoArrow;
    const auto next = std::ranges::find_if(_arrows, [](const auto& other) { return other->IsWaitingForShow; });
    if (next != _arrows.end()) {
        ShowArrow(**next);
    }
}

} // namespace Crusher
