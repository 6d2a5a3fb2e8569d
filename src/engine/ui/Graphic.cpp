/*
 * Lists a graphic's tint and press flag as named fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color)("takesPresses", _takesPresses);
}

} // namespace Engine
