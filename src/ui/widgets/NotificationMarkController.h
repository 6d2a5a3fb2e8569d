#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// The attention mark of a button; its own object is the mark.
class NotificationMarkController final : public Engine::Component {
public:
    void SetState(bool isButtonActive, bool isNotificationMarkActive) {
        Host().SetActive(isButtonActive && isNotificationMarkActive);
    }
};

} // namespace UI
