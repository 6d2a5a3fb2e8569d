#pragma once

#include <cstdlib>

namespace Testing {

/// The reliability tests run a short form by default. For the long one: `QUORRIN_LONG=1 ./check -R Reliability`.
inline bool IsLongForm() {
    return std::getenv("QUORRIN_LONG") != nullptr;
}

} // namespace Testing
