/*
 * Reads mesh recipes from content, checks them and composes them into one geometry. Composer walks
 * the tree of parts, passing pose, color and slot downwards; ShapeBuilder makes the shape of a
 * part, Paint colors it and Place moves it into the space of the mesh as a piece. Finish then
 * joins the pieces, grouped by slot into sections. The checks on reading matter to the later
 * steps, which index by mirror letters and radii without checking again.
 */
#include "engine/render/shapes/MeshRecipe.h"

#include "engine/assets/Fields.h"
#include "engine/render/shapes/ShapeBuilder.h"

namespace Engine {

namespace {

constexpr int MaxSlot = 15;
/// Eyes, buttons and the like add nothing to a shadow: parts below this length and this share of the whole mesh.
constexpr float DetailLength = 0.25f;
constexpr float DetailShare = 0.2f;

float LongestSide(const Bounds& bounds) {
    const Vector3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

/// Gives each triangle vertices of its own, with its own normal.
void Facet(MeshGeometry& shape) {
    std::vector<MeshVertex> vertices;
    for (int& index : shape.indices) {
        vertices.push_back(shape.vertices[index]);
        // Indices end up as 0, 1, 2 and so on, so three vertices in a row form a triangle in the
        // loop below.
        index = static_cast<int>(vertices.size()) - 1;
    }
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vector3 a = vertices[i].position;
        const Vector3 normal = Cross(vertices[i + 1].position - a, vertices[i + 2].position - a);
        // The normal is left at the length of the cross product; Place normalises it.
        vertices[i].normal = vertices[i + 1].normal = vertices[i + 2].normal = normal;
    }
    shape.vertices = std::move(vertices);
}

class Composer {
public:
    /// What a part takes from those above it.
    struct Context {
        Matrix4 pose;
        Color color;
        int slot = 0;
    };

    Composer(MeshDetail detail, bool isBlendable) : _detail(detail), _isBlendable(isBlendable) {}

    void Add(const std::vector<MeshPart>& parts, const Context& parent) {
        for (const MeshPart& part : parts) {
            // A part that is left out takes its children with it, whatever their own castsShadow
            // says.
            if (part.castsShadow || _detail != MeshDetail::Silhouette) {
                AddWithCopies(part, parent);
            }
        }
    }

    MeshGeometry Finish() {
        if (_detail == MeshDetail::Silhouette) {
            DropDetails();
        }
        // Sections need pieces of one slot side by side. The stable sort keeps the order of adding
        // within a slot.
        std::ranges::stable_sort(_pieces, {}, &Piece::slot);
        MeshGeometry mesh;
        for (const auto& [slot, shape] : _pieces) {
            if (mesh.sections.empty() || mesh.sections.back().slot != slot) {
                mesh.sections.push_back({slot, static_cast<int>(mesh.indices.size()), 0});
            }
            mesh.sections.back().count += static_cast<int>(shape.indices.size());
            for (const int index : shape.indices) {
                // Indices of a piece count from its own first vertex, so they are shifted by the
                // vertices already present. This has to happen before the piece's own vertices are
                // appended.
                mesh.indices.push_back(index + static_cast<int>(mesh.vertices.size()));
            }
            mesh.vertices.insert(mesh.vertices.end(), shape.vertices.begin(), shape.vertices.end());
        }
        mesh.vertices.shrink_to_fit();
        mesh.ComputeBounds();
        return mesh;
    }

private:
    struct Piece {
        int slot = 0;
        MeshGeometry shape;
    };

    // Poses multiply: a repeat count of 3 gives 3, mirror "x" makes them 6 and "xz" 12. A count of
    // 0 gives none, and so drops the children too.
    void AddWithCopies(const MeshPart& part, const Context& parent) {
        std::vector<Matrix4> poses;
        const Matrix4 own = Matrix4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale);
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            const auto times = static_cast<float>(copy);
            const Quaternion turn = Quaternion::Euler(part.repeat.turn * times);
            // The repeat is applied after the part's own pose, so its turn swings the copy round
            // the parent's origin and not round the part's.
            poses.push_back(Matrix4::TRS(part.repeat.step * times, turn, Vector3::One) * own);
        }
        for (const char axis : part.mirror) {
            Vector3 flip = Vector3::One;
            flip[axis - 'x'] = -1.0f;
            // The count is taken before the loop because the list grows inside it; only poses from
            // before this axis are mirrored.
            for (std::size_t i = 0, count = poses.size(); i < count; ++i) {
                poses.push_back(Matrix4::TRS({}, {}, flip) * poses[i]);
            }
        }

        Context context{{}, part.color.value_or(parent.color), part.slot.value_or(parent.slot)};
        const MeshGeometry shape = Paint(part, context.color);
        for (const Matrix4& pose : poses) {
            context.pose = parent.pose * pose;
            if (!shape.indices.empty()) {
                Place(shape, context);
            }
            // The parts of a mesh referred to are added like children, so they inherit color and
            // slot where they set none. A mesh without a recipe adds nothing here.
            if (part.mesh && part.mesh->Recipe()) {
                Add(part.mesh->Recipe()->parts, context);
            }
            Add(part.parts, context);
        }
    }

    MeshGeometry Paint(const MeshPart& part, Color color) const {
        MeshGeometry shape = ShapeBuilder(_detail, _isBlendable).Build(part);
        if (part.isFlat && _detail != MeshDetail::Silhouette) {
            Facet(shape);
        }
        shape.ComputeBounds();
        for (MeshVertex& vertex : shape.vertices) {
            // Measured before the part is posed, so the gradient turns along with the part.
            const float height = Math::InverseLerp(shape.bounds.min.y, shape.bounds.max.y, vertex.position.y);
            vertex.color = Lerp(color, part.topColor.value_or(color), height);
            if (const std::optional<Vector4>& rect = part.uvRect) {
                // The rect holds the corners for uv 0 and 1. From x = 0.5 to z = 1, u = 0.25
                // becomes 0.625. Unclamped, because boxes and planes have uv in units of length,
                // which may exceed 1.
                vertex.uv = {Math::LerpUnclamped(rect->x, rect->z, vertex.uv.x),
                             Math::LerpUnclamped(rect->y, rect->w, vertex.uv.y)};
            }
        }
        return shape;
    }

    void Place(MeshGeometry shape, const Context& context) {
        const Vector3 x = context.pose.Column(0);
        const Vector3 y = context.pose.Column(1);
        const Vector3 z = context.pose.Column(2);
        // Negative when the pose mirrors an odd number of times, which turns shapes inside out.
        const float handedness = Math::Sign(Dot(Cross(x, y), z));
        for (MeshVertex& vertex : shape.vertices) {
            vertex.position = context.pose.MultiplyPoint(vertex.position);
            // The cofactors keep normals upright on a surface that is scaled unevenly.
            const Vector3 n = vertex.normal;
            // With x scaled by 2, the normal (1, 1, 0) becomes (1, 2, 0) before it is normalised.
            // The handedness keeps it pointing outwards under mirroring.
            const Vector3 normal = (Cross(y, z) * n.x + Cross(z, x) * n.y + Cross(x, y) * n.z) * handedness;
            const float length = normal.Magnitude();
            vertex.normal = length > 0.0f ? normal / length : Vector3::Up;
        }
        // Mirroring reverses the winding of triangles; swapping two corners restores it.
        for (std::size_t i = 0; handedness < 0.0f && i < shape.indices.size(); i += 3) {
            std::swap(shape.indices[i], shape.indices[i + 1]);
        }
        shape.ComputeBounds();
        _pieces.push_back({context.slot, std::move(shape)});
    }

    void DropDetails() {
        float longest = 0.0f;
        for (const Piece& piece : _pieces) {
            longest = std::max(longest, LongestSide(piece.shape.bounds));
        }
        // Compared with the longest piece: if that is 1 long, pieces under 0.2 go; if it is 4, the
        // limit stays at 0.25. The longest piece itself always remains.
        const float limit = std::min(DetailLength, longest * DetailShare);
        std::erase_if(_pieces, [&](const Piece& piece) { return LongestSide(piece.shape.bounds) < limit; });
    }

    MeshDetail _detail;
    bool _isBlendable;
    std::vector<Piece> _pieces;
};

/// A list of numbers that content may also write as one bare number.
struct OneOrMany {
    std::vector<float>& values;
};

void Transfer(const Slot& slot, OneOrMany& list) {
    // Writing takes the other branch, so a single value is written as a list.
    if (slot.IsReading() && slot.Source().IsNumber()) {
        list.values = {static_cast<float>(slot.Source().AsNumber())};
    } else {
        Transfer(slot, list.values);
    }
}

/// Empty when there is none.
std::string_view FindProblem(const MeshPart& part) {
    if (part.shape == MeshShape::Lathe && part.profile.size() < 2) {
        return "a lathe needs a profile of two points or more";
    }
    if (part.shape == MeshShape::Extrusion && part.outline.size() < 3) {
        return "an extrusion needs an outline of three points or more";
    }
    // ShapeBuilder's Tube uses a single radius for the whole path, or else one for each point.
    const bool hasRadii = part.radii.size() == 1 || part.radii.size() == part.path.size();
    if (part.shape == MeshShape::Tube && (part.path.size() < 2 || !hasRadii || part.steps < 1)) {
        return "a tube needs a path of two points or more, one radius or one for each point, and a step or more";
    }
    if (part.mirror.find_first_not_of("xyz") != std::string::npos) {
        return "mirror takes the letters x, y and z";
    }
    if (part.slot.value_or(0) < 0 || part.slot.value_or(0) > MaxSlot) {
        return "slot is out of range";
    }
    return part.segments.value_or(1) < 1 ? "segments must be at least 1" : "";
}

} // namespace

void MeshPart::Repeat::Describe(Fields& fields) {
    fields("count", count)("step", step)("turn", turn);
}

void MeshPart::Describe(Fields& fields) {
    // Holds a reference, so what is read through it lands in `radii` directly.
    OneOrMany radiusList{radii};
    fields("shape", shape)("size", size)("round", round)("taper", taper)("segments", segments);
    fields("profile", profile)("outline", outline)("depth", depth)("path", path)("radii", radiusList)("steps", steps);
    fields("position", position)("rotation", rotation)("scale", scale)("mirror", mirror)("repeat", repeat);
    fields("color", color)("topColor", topColor)("slot", slot)("uvRect", uvRect);
    fields("flat", isFlat)("castsShadow", castsShadow)("mesh", mesh)("parts", parts);
    // Comes after the fields are read, because the rules compare several of them.
    if (const std::string_view problem = FindProblem(*this); fields.IsReading() && !problem.empty()) {
        fields.Fail(problem);
    }
}

void MeshRecipe::Describe(Fields& fields) {
    fields("parts", parts)("blendShapes", blendShapes);
}

MeshGeometry MeshRecipe::Build(MeshDetail detail, bool isBlendable) const {
    Composer composer(detail, isBlendable);
    // Only `parts` is composed; the blend shapes are recipes themselves, with a Build of their
    // own.
    composer.Add(parts, {});
    return composer.Finish();
}

} // namespace Engine
