#pragma once

#include <vector>

namespace Engine {

/// For each pixel of a picture given as coverage from 0 to 1, the distance in pixels to the edge of the shape in it:
/// positive outside, negative inside. Partly covered pixels place the edge between pixel centres.
std::vector<float> SignedDistances(const std::vector<float>& coverage, int width);

} // namespace Engine
