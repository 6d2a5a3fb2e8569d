/*
 * Registers the SDK's types with the engine in a single call, grouped by purpose. A new type that
 * content is to name belongs in one of these lists.
 */
#include "sdk/SdkTypes.h"

#include "engine/assets/Types.h"
#include "sdk/PrivacyPolicyController.h"
#include "sdk/Settings.h"
#include "sdk/Tessivar.h"
#include "sdk/analytics/MetricsComponent.h"
#include "sdk/debug/DebugControls.h"
#include "sdk/debug/DebugLabels.h"
#include "sdk/debug/DebugWidget.h"
#include "sdk/debug/SettingsDebugInfo.h"
#include "sdk/debug/TessivarDebugPanel.h"
#include "sdk/ingame/AdBalloonController.h"
#include "sdk/ingame/AdBalloonListener.h"
#include "sdk/ingame/AdBalloonWaypoint.h"
#include "sdk/ingame/BalloonResizer.h"
#include "sdk/notifications/NotificationConfig.h"

namespace TessivarSDK {

void RegisterSdkTypes() {
    using namespace Engine::Types;
    using namespace Infrastructure;

    Add<Tessivar, Settings, MetricsComponent, PrivacyPolicyController>();
    Add<Configs::NotificationConfig>();
    // Text assets are tied to a file extension here, unlike the types around them, which are added
    // without one.
    AddFile<Configs::TextAsset>(".txt");
    Add<AdBalloonController, AdBalloonListener, AdBalloonWaypoint, BalloonResizer>();

    // The debug types are registered without a condition, so content that holds them finds them
    // known whatever the settings say.
    Add<DevelopmentBuild, DebugWidget, TessivarDebugPanel, AvailabilityLabel, TessivarConsole, FpsCounter>();
    Add<SdkVersionComponent, AppVersionComponent, EngineVersionComponent, AttStatusComponent>();
    Add<ButtonsComponent, GridLayoutComponent, SelectButton, BoolData>();
    Add<SettingsDebugInfo, DebugSettingsPanel, MediationPanelData, MediationInfo>();
}

} // namespace TessivarSDK
