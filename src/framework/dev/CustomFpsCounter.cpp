#include "framework/dev/CustomFpsCounter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Infrastructure {

using namespace Engine;

void CustomFpsCounter::Describe(Fields& fields) {
    fields("text", _text)("refreshRate", _refreshRate);
}

void CustomFpsCounter::OnEnable() {
    if (!_text) {
        _text = Host().RequireComponent<Text>();
    }
}

void CustomFpsCounter::Update() {
    if (Time::UnscaledNow() > _timer) {
        // Frames are of one length however slow the machine, so the frame time says nothing.
        _text->SetText(std::to_string(Math::RoundToInt(Application::PictureRate())));
        _timer = Time::UnscaledNow() + _refreshRate;
    }
}

} // namespace Infrastructure
