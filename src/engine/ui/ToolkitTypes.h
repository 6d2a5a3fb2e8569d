#pragma once

namespace Engine {

/// Canvases and everything that goes on them.
void RegisterToolkitTypes();

} // namespace Engine
