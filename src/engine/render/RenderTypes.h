#pragma once

namespace Engine {

/// Sprites, materials, meshes and the components that draw them.
void RegisterRenderTypes();

} // namespace Engine
