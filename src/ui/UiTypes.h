#pragma once

namespace UI {

/// Makes the components, assets and records of this folder known to content.
void RegisterUiTypes();

} // namespace UI
