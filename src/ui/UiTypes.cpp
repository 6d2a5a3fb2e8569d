#include "ui/UiTypes.h"

#include "engine/assets/Types.h"

namespace UI {

void RegisterUiTypes() {}

} // namespace UI
