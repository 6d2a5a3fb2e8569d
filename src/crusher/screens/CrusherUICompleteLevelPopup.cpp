/*
 * Carries the change from one arena to the next once the popup's button is pressed. The press
 * freezes the arena, brings up the load panel and shrinks and sinks the arena; when the move ends,
 * the win is raised, the popup is hidden, and the arena is raised again and activated. Separately,
 * the load panel's OnComplete leads to the load state, with an interstitial in between if one can
 * be shown. The two paths share _isClickable: the press clears it and that completion sets it
 * again.
 */
#include "crusher/screens/CrusherUICompleteLevelPopup.h"

#include "crusher/level/CrusherArena.h"
#include "crusher/level/CrusherLevelController.h"
#include "crusher/startup/CrusherGameBootstrapper.h"
#include "crusher/states/CrusherStates.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/Constants.h"
#include "framework/hub/ServicesHubBase.h"
#include "framework/screens/ScreenService.h"
#include "sdk/ads/AdsService.h"
#include "ui/menu/UILoadLevelPanel.h"

using namespace Engine;
using namespace Infrastructure;

namespace Crusher {

namespace {

constexpr Vector3 SinkOffset = Vector3::Down * 5.0f;

/// Moves the arena's pivot to the middle of its children, which stay where they are.
void ResetCenter(GameObject& arena) {
    // Without children there is no middle, and the mean below would divide by zero.
    if (arena.ChildCount() == 0) {
        return;
    }
    Vector3 sum;
    for (const GameObject* child : arena.Children()) {
        sum += child->Position();
    }
    // With the pivot at x = 1 and children at x = 2 and x = 6, the mean is 4 and the shift is 3.
    const Vector3 shift = sum / static_cast<float>(arena.ChildCount()) - arena.Position();
    arena.SetPosition(arena.Position() + shift);
    // Moving the pivot carried the children along, so the shift is taken off each: in the example
    // they went to 5 and 9 and return to 2 and 6.
    for (GameObject* child : arena.Children()) {
        child->SetPosition(child->Position() - shift);
    }
}

} // namespace

void CrusherUICompleteLevelPopup::Describe(Fields& fields) {
    UIPopup::Describe(fields);
    fields.Action("OnButton", this, &CrusherUICompleteLevelPopup::OnButton);
}

void CrusherUICompleteLevelPopup::OnButton() {
    // The flag is read and cleared in one step, so a second press before the load panel has
    // completed does nothing.
    if (!std::exchange(_isClickable, false)) {
        return;
    }
    CrusherArena& arena = *CrusherLevelController::Current()->CrusherArena;
    arena.Freeze();
    // Done before the scaling, so that the arena shrinks towards its middle and not towards its
    // old pivot.
    ResetCenter(arena.Host());

    ScreenService& screens = Resolve<ScreenService>();
    screens.ShowPanelByType(UI::UIPanelType::LOAD_META_LEVEL, true);
    if (auto* splash = dynamic_cast<UI::UILoadLevelPanel*>(screens.CurrentPanel())) {
        splash->OnComplete.Add(this, &CrusherUICompleteLevelPopup::OnArenaLoaded_Handler);
    }

    // Taken after the recentring, because this is where the arena has to stand again after it has
    // sunk.
    const Vector3 position = arena.Host().Position();
    Tweens::Scale(arena.Host(), 0.0f, LEVEL_CHANGE_DURATION);
    // Both tweens last equally long, so a callback on the move alone is enough to tell that the
    // arena is down.
    Tweens::Move(arena.Host(), position + SinkOffset, LEVEL_CHANGE_DURATION).SetId(this).OnComplete([this, position] {
        LoadNextArena(position);
    });
}

void CrusherUICompleteLevelPopup::LoadNextArena(Vector3 standingPosition) {
    CrusherLevelController& level = *CrusherLevelController::Current();
    level.Win();
    level.HidePoint();
    Resolve<ScreenService>().HidePopup(UI::UIPopupType::NEXT_LEVEL);

    // The navigation mesh is rebuilt only once the arena stands at its full size again.
    CrusherArena& arena = *level.CrusherArena;
    Tweens::Scale(arena.Host(), 1.0f, LEVEL_CHANGE_DURATION);
    Tweens::Move(arena.Host(), standingPosition, LEVEL_CHANGE_DURATION).OnComplete([&arena] { arena.Activate(); });
}

void CrusherUICompleteLevelPopup::OnArenaLoaded_Handler() {
    _isClickable = true;
    const Action load =
        Guard(this, [] { CrusherGameBootstrapper::Instance->GameStateMachine().EnterState<CrusherLoadGameState>(); });
    AdsService& ads = Resolve<AdsService>();
    if (ads.IsCanShowInterstitial()) {
        // The same action is either handed to the ad or called directly, so the load state is
        // entered by one route and not by both.
        ads.ShowInterstitial(Constants::Placements::Inter::META_COMPLETE_LEVEL, WarningPanelType::SplashScreen, load,
                             false);
    } else {
        load();
    }
}

} // namespace Crusher
