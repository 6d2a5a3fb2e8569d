/*
 * Makes the render types known to Types, with Sprite as the type for files ending in .svg.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Types.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenModel.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes() {
    Types::AddFile<Sprite>(".svg");
    Types::Add<Material, Mesh, MeshRenderer, SpriteRenderer, ScreenModel>();
}

} // namespace Engine
