#pragma once

namespace Infrastructure {

/// Makes the components, assets and records of this folder known to content.
void RegisterFrameworkTypes();

} // namespace Infrastructure
