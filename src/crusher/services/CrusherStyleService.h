#pragma once

#include "framework/loading/StyleServiceBase.h"

namespace Infrastructure {

/// The arena never advances the style: every arena of a visit gets the one that the runner has reached.
class CrusherStyleService final : public StyleServiceBase {
public:
    using StyleServiceBase::StyleServiceBase;
};

} // namespace Infrastructure
