/*
 * Runs a hint's hiding rule on each update while the hint is showing, and switches its label
 * object on and off together with the showing flag.
 */
#include "ui/tutorial/TutorialLabel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace UI {

void TutorialLabel::Describe(Fields& fields) {
    fields("hideOnAwake", _hideOnAwake)("label", _label)("text", _text);
}

const std::string& TutorialLabel::Text() const {
    return _text->GetText();
}

void TutorialLabel::SetText(std::string_view text) {
    _text->SetText(text);
}

void TutorialLabel::OnAwake() {
    // Otherwise the hint counts as showing from the start, because _isShowing begins true.
    if (_hideOnAwake) {
        Hide();
    }
}

void TutorialLabel::Update() {
    if (_isShowing) {
        OnUpdate();
    }
}

void TutorialLabel::SetShowing(bool isShowing) {
    _isShowing = isShowing;
    if (_label) {
        _label->SetActive(isShowing);
    }
}

void ConditionTutorialLabel::OnUpdate() {
    if (IsPassed()) {
        OnPassed();
        Hide();
    }
}

} // namespace UI
