/*
 * Generates vertices and triangles for the shape of a single part, centred on the origin except
 * where a profile, outline or path gives the positions. Most solids are described as a profile of
 * contours, which Revolve turns round the y axis; boxes, planes, extrusions and tubes lay out
 * their own rows of vertices. JoinRows connects neighbouring rows, and AddTriangle drops collapsed
 * triangles unless the mesh is blendable. The methods append to the shared _shape, which Build
 * clears first and hands over at the end. Normals may leave here without unit length, because
 * Stretch does not normalise them.
 */
#include "engine/render/shapes/ShapeBuilder.h"

#include <numeric>

namespace Engine {

namespace {

constexpr int UsualSegments = 12;
constexpr int UsualTubeSegments = 8;
constexpr int UsualBoxSegments = 2;
constexpr int CoarsestSegments = 6;
/// The cosine of the sharpest corner that is still shaded smoothly.
constexpr float CreaseCosine = 0.64f;
constexpr float QuarterTurn = Math::Pi * 0.5f;
constexpr float FullTurn = Math::Pi * 2.0f;

float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Vector2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Starts at +z and passes -x first, so that a texture's middle faces -z and reads from left to right.
Vector3 Round(float radians) {
    return {-std::sin(radians), 0.0f, std::cos(radians)};
}

// The fallback of 1 leaves a shape unstretched when its width is zero.
float Ratio(float a, float b) {
    return b != 0.0f ? a / b : 1.0f;
}

// Positive when b points counter-clockwise of a; Triangulate and Extrusion read the winding from
// this sign.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turns by a quarter clockwise and keeps the length: (0, 1) becomes (1, 0). Along a
// counter-clockwise outline, or up a profile, this points outwards.
Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}

// Projects along the axis that the normal follows most, with y winning ties. The result is in
// units of length, so a texture keeps its scale on boxes of different sizes.
Vector2 BoxUv(Vector3 fromCorner, Vector3 normal) {
    const Vector3 weight = Abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z) {
        return {fromCorner.x, fromCorner.z};
    }
    return {weight.x > weight.z ? fromCorner.z : fromCorner.x, fromCorner.y};
}

/// Cuts a counter-clockwise polygon into triangles by clipping ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](std::size_t i) {
        // Previous, own and next point, so that triangles keep the winding of the polygon.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> ear) {
        const Vector2 a = points[ear[0]];
        const Vector2 b = points[ear[1]];
        const Vector2 c = points[ear[2]];
        // An ear is a convex corner with no other point inside or on the edge of its triangle.
        // Points that coincide with a corner are passed over, as they would otherwise block it.
        return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(left, [&](int other) {
                   const Vector2 p = points[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
                          Cross(a - c, p - c) >= 0.0f;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    // Each round removes one point, so n points give n - 2 triangles: five points give three.
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t i = 0;
        while (i + 1 < left.size() && !isEar(corner(i))) {
            ++i;
        }
        triangles.push_back(corner(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

/// The point at `t` on the smooth curve from `points[index]` to the next.
Vector3 CatmullRom(const std::vector<Vector3>& points, int index, float t) {
    // Beyond either end the end point is repeated, so the curve is defined on the first and last
    // stretch too.
    const auto at = [&](int i) { return points[Math::Clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    const Vector3 a = at(index - 1);
    const Vector3 b = at(index);
    const Vector3 c = at(index + 1);
    const Vector3 d = at(index + 2);
    // At t = 0 this is b and at t = 1 it comes to c, so the curve passes through the given points.
    return b + ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (t * 0.5f);
}

} // namespace

MeshGeometry ShapeBuilder::Build(const MeshPart& part) {
    _shape = {};
    switch (part.shape) {
    // A group has no geometry of its own; Composer skips the empty shape and goes on to the
    // children.
    case MeshShape::Group:
        break;
    case MeshShape::Box:
        RoundBox(part);
        break;
    case MeshShape::Sphere:
        // Built with a diameter of 1 and then stretched, so unequal sizes give an ellipsoid whose
        // normals are adjusted as well.
        Capsule(part, 1.0f, 1.0f);
        Stretch(part.size);
        break;
    case MeshShape::Cylinder:
        Cylinder(part, part.taper);
        break;
    case MeshShape::Cone:
        Cylinder(part, 0.0f);
        break;
    case MeshShape::Capsule:
        Capsule(part, part.size.x, part.size.y);
        Stretch({1.0f, 1.0f, Ratio(part.size.z, part.size.x)});
        break;
    case MeshShape::Torus:
        Torus(part);
        break;
    case MeshShape::Plane:
        Plane(part);
        break;
    case MeshShape::Lathe:
        Lathe(part.profile, Segments(part, UsualSegments));
        break;
    case MeshShape::Extrusion:
        Extrusion(part);
        break;
    case MeshShape::Tube:
        Tube(part);
        break;
    }
    return std::move(_shape);
}

void ShapeBuilder::SharpBox(Vector3 size) {
    for (const Vector3 normal :
         {Vector3::Right, Vector3::Left, Vector3::Up, Vector3::Down, Vector3::Forward, Vector3::Back}) {
        const Vector3 up = normal.y == 0.0f ? Vector3::Up : Vector3::Forward;
        const Vector3 right = Cross(normal, up);
        const int first = VertexCount();
        for (const Vector3 corner : {-right - up, right - up, up - right, up + right}) {
            // Normal plus corner is a corner of the cube from -1 to 1, which half the size scales
            // to the box. Faces share no vertices, which keeps the edges sharp.
            const Vector3 position = Scale(normal + corner, size * 0.5f);
            _shape.vertices.push_back({position, normal, BoxUv(position + size * 0.5f, normal)});
        }
        JoinRows(first, 2);
    }
}

/// A sphere whose eight octants are pulled apart.
void ShapeBuilder::RoundBox(const MeshPart& part) {
    const Vector3 half = part.size * 0.5f;
    // Limited to the shortest half side, where opposite octants meet.
    const float radius = std::min({part.round, half.x, half.y, half.z});
    if (radius <= 0.0f) {
        SharpBox(part.size);
        return;
    }
    if (_detail == MeshDetail::Silhouette) {
        // With its corners inside the round ones, the box does not shade itself.
        constexpr float CornerShrink = 0.6f;
        SharpBox(part.size - Vector3::Uniform(radius * CornerShrink));
        return;
    }
    const int steps = _detail == MeshDetail::Full ? part.segments.value_or(UsualBoxSegments) : 1;
    const int quarter = steps + 1;
    // A quarter has steps + 1 columns, as neighbouring octants do not share their border, and one
    // more column closes the ring. With 2 steps that is 3 * 4 + 1 = 13 columns in 6 rows.
    const int rowLength = quarter * 4 + 1;
    for (int row = 0; row < quarter * 2; ++row) {
        const int level = row / quarter;
        // The lower level runs from -90 degrees to 0 and the upper from 0 to 90. The level ring is
        // thus present twice, and the upright walls span the gap between the two.
        const Vector2 slope = OnCircle((Share(row % quarter, steps) + static_cast<float>(level - 1)) * QuarterTurn);
        for (int column = 0; column < rowLength; ++column) {
            const auto side = static_cast<float>(column / quarter);
            const Vector3 outward = Round((side + Share(column % quarter, steps)) * QuarterTurn);
            const Vector3 diagonal = Round((side + 0.5f) * QuarterTurn);
            // Taken from the middle of the quarter, because at its borders one component of
            // `outward` is about zero and its sign could not tell the octants apart.
            const Vector3 octant{Math::Sign(diagonal.x), level == 0 ? -1.0f : 1.0f, Math::Sign(diagonal.z)};
            const Vector3 normal = (outward * slope.x).WithY(slope.y);
            const Vector3 position = Scale(octant, half - Vector3::Uniform(radius)) + normal * radius;
            _shape.vertices.push_back({position, normal, BoxUv(position + half, normal)});
        }
    }
    JoinRows(0, rowLength);
    const int top = VertexCount() - rowLength;
    // The first and last rows shrink to the four corners of the flat bottom and top, found at
    // every `quarter` columns. With 2 steps the bottom gets triangles 0, 3, 6 and 0, 6, 9; the top
    // has the opposite order to face up.
    for (int corner = 1; corner <= 2; ++corner) {
        AddTriangle(0, quarter * corner, quarter * (corner + 1));
        AddTriangle(top, top + quarter * (corner + 1), top + quarter * corner);
    }
}

void ShapeBuilder::Cylinder(const MeshPart& part, float taper) {
    const float radius = part.size.x * 0.5f;
    const float half = part.size.y * 0.5f;
    const Vector2 bottom{radius, -half};
    const Vector2 top{radius * taper, half};
    const Vector2 along = (top - bottom).Normalized();
    // Perpendicular to the slanted side, so a cone's normals tilt upwards. For radius 0.5, height
    // 1 and taper 0 it points along (1, 0.5).
    const Vector2 side = RightOf(along);
    const float round = _detail == MeshDetail::Silhouette ? 0.0f : std::min({part.round, radius, half});

    // Runs from the centre of the bottom over the side to the centre of the top. Without rounding,
    // the cap's rim and the side's end share a position but not a normal, which makes the edge
    // sharp; the empty strip between them is dropped by AddTriangle.
    std::vector<Contour> profile{{{0.0f, -half}, {0.0f, -1.0f}},
                                 {{radius - round, -half}, {0.0f, -1.0f}},
                                 {bottom + along * round, side},
                                 {top - along * round, side},
                                 {{std::max(top.x - round, 0.0f), half}, {0.0f, 1.0f}},
                                 {{0.0f, half}, {0.0f, 1.0f}}};
    for (Contour& contour : profile) {
        contour.distance = contour.point.y + half;
    }
    Revolve(profile, Segments(part, UsualSegments));
    Stretch({1.0f, 1.0f, Ratio(part.size.z, part.size.x)});
}

void ShapeBuilder::Capsule(const MeshPart& part, float width, float height) {
    const int segments = Segments(part, UsualSegments);
    const float radius = width * 0.5f;
    const float straight = std::max(height - width, 0.0f);
    const bool isSplit = part.shape == MeshShape::Capsule;
    // A capsule needs an even number of bands, so that one ring falls exactly on the equator: 12
    // segments give 6 bands, and 14 do too.
    const int bands = isSplit ? std::max(2, segments / 4) * 2 : std::max(3, segments / 2);

    std::vector<Contour> profile;
    const auto add = [&](int band, float lift) {
        const float angle = Share(band, bands) * Math::Pi;
        const Vector2 normal = OnCircle(angle - QuarterTurn);
        // The distance is the arc length plus the straight part, which spreads the texture evenly
        // from pole to pole.
        profile.push_back({normal * radius + Vector2{0.0f, lift - straight * 0.5f}, normal, angle * radius + lift});
    };
    for (int band = 0; band <= bands; ++band) {
        // Rings above the middle are raised by the straight part, and the ring on the equator is
        // added a second time at the raised height. The wall lies between those two. A height
        // below the width gives no straight part, only a ball.
        add(band, band * 2 > bands ? straight : 0.0f);
        if (isSplit && band * 2 == bands) {
            add(band, straight);
        }
    }
    Revolve(profile, segments);
}

void ShapeBuilder::Torus(const MeshPart& part) {
    const int segments = Segments(part, UsualSegments);
    // Keeps the ring's cross-section between 4 and 8 bands: 12 segments give 6, 24 give 8.
    const int bands = Math::Clamp(segments / 2, 4, UsualTubeSegments);
    const float thickness = part.size.y * 0.5f;
    std::vector<Contour> profile;
    for (int band = 0; band <= bands; ++band) {
        // Starts on the inner side of the ring, where the texture's seam shows least, and passes
        // the bottom first.
        const Vector2 normal = OnCircle(Share(band, bands) * FullTurn - Math::Pi);
        // size.x is the outer diameter: with size.x = 1 and size.y = 0.2, the tube's radius is 0.1
        // and its centre lies 0.4 from the axis.
        const Vector2 center{part.size.x * 0.5f - thickness, 0.0f};
        profile.push_back({center + normal * thickness, normal, Share(band, bands)});
    }
    Revolve(profile, segments);
    Stretch({1.0f, 1.0f, Ratio(part.size.z, part.size.x)});
}

void ShapeBuilder::Plane(const MeshPart& part) {
    // The cells are the same at every detail; 2 give 9 vertices and 8 triangles.
    const int cells = part.segments.value_or(1);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vector2 uv{Share(column, cells) * part.size.x, Share(row, cells) * part.size.z};
            _shape.vertices.push_back({{uv.x - part.size.x * 0.5f, 0.0f, uv.y - part.size.z * 0.5f}, Vector3::Up, uv});
        }
    }
    JoinRows(0, cells + 1);
}

void ShapeBuilder::Lathe(std::vector<Vector2> profile, int segments) {
    float volume = 0.0f;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const float width = profile[i].x + profile[i - 1].x;
        // The sign tells whether the profile runs upwards on its outer side. From (1, 1) to (1, 0)
        // the sum is -4, so the points are reversed; otherwise RightOf would give normals that
        // point inwards.
        volume += width * width * (profile[i].y - profile[i - 1].y);
    }
    if (volume < 0.0f) {
        std::ranges::reverse(profile);
    }
    std::vector<Contour> contours = Trace(profile, false);
    for (Contour* end : {&contours.front(), &contours.back()}) {
        // Where the profile reaches the axis nearly level, the normals of the columns would differ
        // slightly and show as a star. They are made vertical there, while a sharp tip keeps its
        // slanted ones.
        const bool isBluntPole = end->point.x == 0.0f && std::abs(end->normal.y) > CreaseCosine;
        if (isBluntPole) {
            end->normal = {0.0f, Math::Sign(end->normal.y)};
        }
    }
    Revolve(contours, segments);
}

void ShapeBuilder::Extrusion(const MeshPart& part) {
    std::vector<Vector2> outline = part.outline;
    const std::size_t count = outline.size();
    float area = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // Adds up to twice the signed area, negative for a clockwise outline. Trace and
        // Triangulate need it counter-clockwise.
        area += Cross(outline[i], outline[(i + 1) % count]);
    }
    if (area < 0.0f) {
        std::ranges::reverse(outline);
    }

    const float half = part.depth * 0.5f;
    const float round = _detail == MeshDetail::Silhouette ? 0.0f : std::min(part.round, half);
    std::vector<Vector2> face;
    for (std::size_t i = 0; i < count; ++i) {
        // Limits how far the bevel of a spike reaches inwards.
        constexpr float SharpestMitre = 0.4f;
        const Vector2 before = RightOf(outline[i] - outline[(i + count - 1) % count]).Normalized();
        const Vector2 after = RightOf(outline[(i + 1) % count] - outline[i]).Normalized();
        // Moves both edges at the corner inwards by `round`. At a right angle the dot product is
        // 0, so the point moves by `round` along each of the two normals; on a straight line the
        // divisor 2 cancels the doubled normal.
        face.push_back(outline[i] - (before + after) * (round / std::max(1.0f + Dot(before, after), SharpestMitre)));
    }

    const std::vector<Contour> contours = Trace(outline, true);
    for (const Contour& contour : contours) {
        // Trace may yield two contours for one point; `source` leads both back to the same inset
        // point.
        const Vector2 inner = face[contour.source];
        const Vector3 side = Vector3::FromXY(contour.normal);
        _shape.vertices.push_back({Vector3::FromXY(inner, -half), Vector3::Back, inner});
        _shape.vertices.push_back({Vector3::FromXY(contour.point, round - half), side, contour.point});
        _shape.vertices.push_back({Vector3::FromXY(contour.point, half - round), side, contour.point});
        _shape.vertices.push_back({Vector3::FromXY(inner, half), Vector3::Forward, inner});
    }
    // A row runs across the depth: back rim, two side points, front rim. This must come before the
    // faces are added, as JoinRows goes on to the last vertex.
    JoinRows(0, 4);

    const int first = VertexCount();
    for (const Vector2 point : face) {
        _shape.vertices.push_back({Vector3::FromXY(point, -half), Vector3::Back, point});
        _shape.vertices.push_back({Vector3::FromXY(point, half), Vector3::Forward, point});
    }
    // The triangles are found on the outline but applied to the inset face, which has its points
    // in the same order. Even vertices form the back, with reversed winding, and odd ones the
    // front.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddTriangle(first + a * 2, first + c * 2, first + b * 2);
        AddTriangle(first + a * 2 + 1, first + b * 2 + 1, first + c * 2 + 1);
    }
}

void ShapeBuilder::Tube(const MeshPart& part) {
    const int segments = Segments(part, UsualTubeSegments);
    const int steps = _detail == MeshDetail::Full ? part.steps : (part.steps + 1) / 2;
    // The index of the last ring on the path: 3 points with 4 steps give 8, so nine rings from 0
    // to 8.
    const int last = (static_cast<int>(part.path.size()) - 1) * steps;
    const auto center = [&](int i) { return CatmullRom(part.path, i / steps, Share(i % steps, steps)); };
    // The limit lets a single radius serve every point, and also covers the point after the last,
    // which the interpolation below asks for.
    const auto radiusAt = [&](int point) { return part.radii[std::min<std::size_t>(point, part.radii.size() - 1)]; };

    // Carried along the path by the least turn at each ring, so that the tube never twists.
    Quaternion frame;
    for (int i = 0; i <= last; ++i) {
        // Taken between the rings before and after; at either end the ring itself stands in for
        // the missing one.
        const Vector3 heading = (center(std::min(i + 1, last)) - center(std::max(i - 1, 0))).Normalized();
        frame = Quaternion::FromToRotation(frame * Vector3::Up, heading) * frame;
        const float radius = Math::Lerp(radiusAt(i / steps), radiusAt(i / steps + 1), Share(i % steps, steps));

        // An end is closed by two more rings, an eighth of a turn apart.
        for (int eighth = i == 0 ? -2 : 0; eighth <= (i == last ? 2 : 0); ++eighth) {
            const Vector2 slope = OnCircle(Share(eighth, 2) * QuarterTurn);
            for (int column = 0; column <= segments; ++column) {
                const Vector3 normal = frame * (Round(Share(column, segments) * FullTurn) * slope.x).WithY(slope.y);
                _shape.vertices.push_back(
                    {center(i) + normal * radius, normal, {Share(column, segments), Share(i, last)}});
            }
        }
    }
    JoinRows(0, segments + 1);
}

int ShapeBuilder::Segments(const MeshPart& part, int usual) const {
    const int full = std::max(part.segments.value_or(usual), 3);
    if (_detail == MeshDetail::Full || part.isFlat) {
        return full;
    }
    // Two thirds of the full count, but not below 6 unless the part itself has fewer: 12 becomes
    // 8, 8 becomes 6 and 5 stays 5. A flat part returns above, so it keeps its number of facets.
    return std::min(full, std::max(CoarsestSegments, full * 2 / 3));
}

std::vector<ShapeBuilder::Contour> ShapeBuilder::Trace(const std::vector<Vector2>& points, bool isClosed) const {
    const std::size_t count = points.size();
    std::vector<Contour> contours;
    float distance = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        // Left at the length of their edges, so that a long flat side is not bent by a short bevel.
        Vector2 before = RightOf(points[i] - points[(i + count - 1) % count]);
        Vector2 after = RightOf(points[(i + 1) % count] - points[i]);
        // An open profile has no edge before its first point or after its last, so the only edge
        // there counts for both sides.
        before = i == 0 && !isClosed ? after : before;
        after = i + 1 == count && !isClosed ? before : after;

        // Corners up to about 50 degrees are smooth: a regular octagon turns by 45 and is shaded
        // round, a hexagon turns by 60 and keeps its edges.
        const bool isSmooth = Dot(before.Normalized(), after.Normalized()) > CreaseCosine;
        contours.push_back({points[i], (isSmooth ? before + after : before).Normalized(), distance, i});
        // A sharp corner needs two contours, one for the normal of each edge. A blendable mesh
        // gets two in either case, so that the number of vertices does not depend on the angles.
        if (!isSmooth || _isBlendable) {
            contours.push_back({points[i], (isSmooth ? before + after : after).Normalized(), distance, i});
        }
        distance += after.Magnitude();
    }
    if (isClosed) {
        // Closes the loop with the normal of the last edge, which the first contour carries if its
        // corner is sharp.
        contours.push_back(contours.front());
    }
    return contours;
}

void ShapeBuilder::Revolve(const std::vector<Contour>& profile, int segments) {
    for (const Contour& contour : profile) {
        const float v = Ratio(contour.distance, profile.back().distance);
        for (int column = 0; column <= segments; ++column) {
            // The last column wraps to the angle of the first, so the seam meets exactly. It is
            // still a vertex of its own, as its u is 1 instead of 0.
            const Vector3 outward = Round(Share(column % segments, segments) * FullTurn);
            _shape.vertices.push_back({(outward * contour.point.x).WithY(contour.point.y),
                                       (outward * contour.normal.x).WithY(contour.normal.y),
                                       {Share(column, segments), v}});
        }
    }
    JoinRows(0, segments + 1);
}

void ShapeBuilder::Stretch(Vector3 factors) {
    for (MeshVertex& vertex : _shape.vertices) {
        vertex.position = Scale(vertex.position, factors);
        // Normals scale by the products of the other two factors, which keeps them perpendicular
        // to the stretched surface. Their length changes.
        vertex.normal = Scale(vertex.normal, {factors.y * factors.z, factors.x * factors.z, factors.x * factors.y});
    }
}

void ShapeBuilder::JoinRows(int first, int rowLength) {
    // Takes in everything from `first` to the last vertex, so the rows must be complete and
    // nothing else may follow them yet.
    for (int row = first; row + rowLength < VertexCount(); row += rowLength) {
        for (int i = row; i + 1 < row + rowLength; ++i) {
            AddTriangle(i, i + rowLength, i + rowLength + 1);
            AddTriangle(i, i + rowLength + 1, i + 1);
        }
    }
}

void ShapeBuilder::AddTriangle(int a, int b, int c) {
    const auto at = [&](int index) { return _shape.vertices[index].position; };
    // At poles and doubled contours two corners coincide and the triangle has no area. A blendable
    // mesh keeps it, because its triangles must not depend on the measures.
    if (_isBlendable || (at(a) != at(b) && at(b) != at(c) && at(c) != at(a))) {
        _shape.indices.insert(_shape.indices.end(), {a, b, c});
    }
}

} // namespace Engine
