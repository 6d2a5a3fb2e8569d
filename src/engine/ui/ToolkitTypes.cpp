/*
 * Adds the toolkit's component classes to the engine's type registry; a new one has to be listed
 * here by hand, as nothing collects them.
 */
#include "engine/ui/ToolkitTypes.h"

#include "engine/assets/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void RegisterToolkitTypes() {
    Types::Add<RectTransform, Canvas, CanvasGroup, RectMask, EventSystem, GridLayout, RowLayout>();
    Types::Add<Image, Text, Button, Toggle, Slider>();
}

} // namespace Engine
