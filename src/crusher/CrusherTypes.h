#pragma once

namespace Crusher {

/// Makes the components, assets and records of this folder known to content.
void RegisterCrusherTypes();

} // namespace Crusher
