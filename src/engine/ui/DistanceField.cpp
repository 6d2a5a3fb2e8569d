/*
 * Turns a coverage picture into signed distances to the shape's edge. Squared distances are
 * computed twice, to the shape and to its surroundings, and the difference of their roots gives
 * the sign. Each computation seeds the pixels from their coverage, then spreads along columns and
 * after that along rows.
 */
#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Far = 1e9f;

/// Spreads squared distances along lines of a grid, as the lower envelope of one parabola for each pixel
/// (Felzenszwalb and Huttenlocher, "Distance Transforms of Sampled Functions").
void Spread(std::vector<float>& grid, int lineCount, int lineStride, int length, int stride) {
    struct Parabola {
        float place;
        float height;
        /// Where it becomes the lowest.
        float start;
    };
    std::vector<Parabola> envelope(length);
    for (int line = 0; line < lineCount; ++line) {
        float* values = grid.data() + line * lineStride;
        int count = 0;
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), values[i * stride], -Far};
            // An uncovered pixel offers no distance of its own. A line made up of such pixels has
            // no envelope and stays Far.
            if (next.height >= Far) {
                continue;
            }
            for (; count > 0; --count) {
                const Parabola& last = envelope[count - 1];
                // Where the two parabolas cross. With heights 0 and 4 at places 0 and 4, that is
                // (4 / 4 + 4 + 0) / 2 = 2.5. If the last one would only start being lowest after
                // this point, it never is, and is dropped.
                next.start = ((next.height - last.height) / (next.place - last.place) + next.place + last.place) * 0.5f;
                if (next.start > last.start) {
                    break;
                }
            }
            envelope[count++] = next;
        }
        for (int i = 0, lowest = 0; i < length && count > 0; ++i) {
            const float place = static_cast<float>(i);
            while (lowest + 1 < count && envelope[lowest + 1].start < place) {
                ++lowest;
            }
            const float offset = place - envelope[lowest].place;
            values[i * stride] = envelope[lowest].height + offset * offset;
        }
    }
}

/// To the shape, or with `isInverted` to what surrounds it.
std::vector<float> SquaredDistances(std::vector<float> grid, int width, bool isInverted) {
    for (float& value : grid) {
        const float covered = isInverted ? 1.0f - value : value;
        // The edge lies where coverage is one half. A pixel covered by 0.25 is 0.25 outside, one
        // covered by 0.75 gets 0 here and 0.25 in the inverted run, so -0.25 in the end.
        const float gap = std::max(0.5f - covered, 0.0f);
        value = covered > 0.0f ? gap * gap : Far;
    }
    const int height = static_cast<int>(grid.size()) / width;
    // The row pass adds to what the column pass has left: a pixel 3 rows and 4 columns away from
    // the shape gets 9 first, then 9 + 16 = 25.
    Spread(grid, width, 1, height, width);
    Spread(grid, height, width, width, 1);
    return grid;
}

} // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, int width) {
    std::vector<float> distances = SquaredDistances(coverage, width, false);
    const std::vector<float> inside = SquaredDistances(coverage, width, true);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        distances[i] = std::sqrt(distances[i]) - std::sqrt(inside[i]);
    }
    return distances;
}

} // namespace Engine
