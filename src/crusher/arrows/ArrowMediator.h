#pragma once

#include "engine/scene/Component.h"

namespace Crusher {

class AbstractArrow;

/// Lets one arrow show at a time. A later place in its list wins, and the losers wait for their turn. It hides them
/// all when it is created, so it comes before its arrows in the hierarchy.
class ArrowMediator final : public Engine::Component {
public:
    static inline Engine::Ref<ArrowMediator> Instance;

    /// ShowArrow and HideArrow for the arrow of a class. They do nothing before the snake, which carries the arrows,
    /// has been spawned.
    template <class Arrow>
    static void Request() {
        if (Instance && Arrow::Instance) {
            Instance->ShowArrow(*Arrow::Instance);
        }
    }
    template <class Arrow>
    static void Dismiss() {
        if (Instance && Arrow::Instance) {
            Instance->HideArrow(*Arrow::Instance);
        }
    }

    void Describe(Engine::Fields& fields) override;

    void ShowArrow(AbstractArrow& arrow);
    /// When the current arrow goes, the first waiting one in the list takes over.
    void HideArrow(AbstractArrow& arrow);

private:
    static constexpr int NoArrow = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialize();
    int IndexOf(const AbstractArrow& arrow) const;

    std::vector<Engine::Ref<AbstractArrow>> _arrows;
    int _currentIndex = NoArrow;
};

} // namespace Crusher
