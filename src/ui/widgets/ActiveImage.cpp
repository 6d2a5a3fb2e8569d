/*
 * Picks one of two sprites for an icon by a flag, for a single entry or a whole list; the choice
 * is not stored, so a caller that needs it later keeps it.
 */
#include "ui/widgets/ActiveImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace UI {

void ActiveImage::Describe(Fields& fields) {
    fields("icon", Icon)("active", active)("notActive", notActive);
}

void ActiveImage::SetActive(bool isActive) const {
    Icon->SetSprite(isActive ? active : notActive);
}

void SetActive(const std::vector<ActiveImage>& images, bool isActive) {
    for (const ActiveImage& image : images) {
        image.SetActive(isActive);
    }
}

} // namespace UI
