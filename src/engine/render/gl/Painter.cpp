/*
 * Draws the lists it is given with OpenGL, choosing a program variant from a set of feature bits
 * for each item. BeginPicture comes first in a picture, then BeginPass before each group of draws
 * that shares a view, air and shadows. Draw handles solids, sky and blended items in that order,
 * while DrawShadows and DrawFlat fill the shadow map and the screen. The current program and
 * material are remembered to skip repeated setup, so whatever switches the program has to go
 * through Use, which forgets the material.
 */
#include "engine/render/gl/Painter.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace Engine::Gl {

namespace {

constexpr float UsualGloss = 0.25f;
constexpr float UsualRim = 0.25f;
constexpr float UsualWaveSize = 9.0f;
constexpr Color UsualSkyColor{0.3f, 0.62f, 1.0f};
constexpr Color UsualEmptyColor{0.2f, 0.22f, 0.36f};
/// The last stretch of the shadows' reach, over which they fade.
constexpr float ShadowFadeLength = 8.0f;

/// Sprites are not magnified past this size, in pixels of the game's screen: what is larger still is a soft glow.
constexpr float LargestMagnifiedSprite = 1024.0f;

/// How many times its own size to rasterise a sprite for these screen triangles to look sharp. A power of two, so that
/// smaller uses of it fall on its mipmaps.
float Magnification(const Texture& texture, std::span<const QuadVertex> triangles) {
    const auto* sprite = dynamic_cast<const Sprite*>(&texture);
    // A nine-slice sprite is rasterised at its own size, whatever its triangles measure.
    if (!sprite || sprite->Border().left > 0.0f || sprite->Border().top > 0.0f) {
        return 1.0f;
    }
    const Vector2 size = sprite->Size();
    float stretch = 0.0f;
    // The first edge of each triangle stands for the whole: its length on screen against its
    // length in the sprite's own pixels. The lower limit of 1 avoids dividing by zero when both
    // corners share a texture coordinate.
    for (std::size_t i = 0; i + 1 < triangles.size(); i += 3) {
        const Vector2 uv = triangles[i + 1].uv - triangles[i].uv;
        const float own = std::hypot(uv.x * size.x, uv.y * size.y);
        stretch = std::max(stretch, Distance(triangles[i + 1].position, triangles[i].position) / std::max(own, 1.0f));
    }
    constexpr float UnnoticedStretch = 1.25f;
    float factor = 1.0f;
    // A 64 pixel sprite drawn 200 pixels wide has a stretch of 3.125: the factor goes from 1 to 2
    // to 4, where 4 * 1.25 is enough. A 600 pixel one stays at 1, since 1200 would pass the limit.
    while (factor * UnnoticedStretch < stretch && 2.0f * factor * std::max(size.x, size.y) <= LargestMagnifiedSprite) {
        factor *= 2.0f;
    }
    return factor;
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

/// A mirroring pose turns triangles over.
bool IsMirrored(const Matrix4& pose) {
    // The sign of the determinant: scaling x by -1 turns the product from 1 to -1.
    return Dot(Cross(pose.Column(0), pose.Column(1)), pose.Column(2)) < 0.0f;
}

Vector4 NormalScale(const Matrix4& pose, float outlineWidth = 0.0f) {
    // Normals need the inverse of the scale. On an axis scaled by 2 this gives 0.25, which the
    // pose's own 2 turns into 0.5. The lower limit keeps a flattened axis from dividing by zero.
    const auto inverse = [&](int axis) { return 1.0f / std::max(pose.Column(axis).SqrMagnitude(), 1e-10f); };
    return {inverse(0), inverse(1), inverse(2), outlineWidth};
}

/// The bottom, and the factor that makes the top 1.
Vector2 HeightRange(float bottom, float top) {
    // For 1 to 5 this is {1, 0.25}, so a height of 3 maps to (3 - 1) * 0.25 = 0.5. A flat range is
    // widened to the tolerance.
    return {bottom, 1.0f / std::max(top - bottom, VectorTolerance)};
}

Vector2 HeightRange(const Mesh& mesh) {
    return HeightRange(mesh.LocalBounds().min.y, mesh.LocalBounds().max.y);
}

/// Also turns the picture the right way up, as its top row is uploaded first.
Vector4 UvTransform(const Material& material) {
    // Whole tiles are dropped, so the offset stays small enough for a float to be exact: a speed
    // of 0.3 after 12 seconds gives 0.6, not 3.6.
    const auto travelled = [](float speed) { return static_cast<float>(std::fmod(speed * Time::Now(), 1.0)); };
    return {material.Tiling().x, -material.Tiling().y, travelled(material.Scroll().x), -travelled(material.Scroll().y)};
}

/// The upper half of a unit sphere, in bands that are narrow near the horizon. v is the height.
void BuildDome(Mesh& dome) {
    constexpr int Sides = 24;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const float height : {0.0f, 0.15f, 0.34f, 0.6f, 1.0f}) {
        // One vertex more than there are sides: the first and last share a place but have u = 0
        // and u = 1, so the picture closes without running backwards.
        for (int side = 0; side <= Sides; ++side) {
            const float u = static_cast<float>(side) / Sides;
            const float radius = std::sqrt(1.0f - height * height);
            const int at = static_cast<int>(positions.size());
            positions.push_back(
                {std::sin(u * 2.0f * Math::Pi) * radius, height, std::cos(u * 2.0f * Math::Pi) * radius});
            uvs.push_back({u, height});
            // Joins the vertex to its left neighbour and the two below them; the lowest ring and
            // the first vertex of a ring lack those. Vertex 26 gives the triangles 26, 1, 25 and
            // 25, 1, 0.
            if (height > 0.0f && side > 0) {
                triangles.insert(triangles.end(), {at, at - Sides - 1, at - 1, at - 1, at - Sides - 1, at - Sides - 2});
            }
        }
    }
    dome.SetGeometry(positions, uvs, triangles);
}

} // namespace

Painter::Painter() {
    BuildDome(_skyDome);
    // For colours already multiplied by alpha. A source with alpha 0 is purely added, which is how
    // additive materials work without a blend function of their own.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth has to pass, as DrawMesh draws a fading solid a second time over its own depth.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::BeginPicture(float density) {
    _density = density;
    _triangleCount = 0;
    _uploads.DropUnused();
}

void Painter::BeginPass(const View& view, const Atmosphere& air, const ShadowArea* shadows) {
    // A new number makes the uniforms of all programs stale; Use sets them again when a program is
    // first needed in the pass.
    ++_pass;
    _view = view;
    _air = air;
    // Copied, so the caller's area need not outlive the call.
    _shadows = shadows ? std::optional(*shadows) : std::nullopt;
    _program = nullptr;
    _material = nullptr;
}

void Painter::DrawShadows(const DrawList& list) {
    // Clearing obeys the depth mask, and Draw leaves it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const DrawList::Caster& caster : list.Casters()) {
        // A dissolving caster gets the variant that knows its fill and height range, so its shadow
        // can follow the part that is there.
        const Program& program = Use(Source::Shadow, caster.dissolve ? Dissolve : 0u);
        if (caster.dissolve) {
            program.Set(Uniform::Finish, Vector4{.z = caster.dissolve->GetFloat("_Fill", 1.0f)});
            program.Set(Uniform::HeightRange, HeightRange(*caster.mesh));
        }
        // Only the faces turned away from the light are drawn, so a lit face is never behind its own depth.
        glEnable(GL_CULL_FACE);
        // The opposite winding to DrawMesh, so culling drops the faces towards the light.
        glFrontFace(IsMirrored(caster.pose) ? GL_CW : GL_CCW);
        program.Set(Uniform::Model, caster.pose);
        _uploads.BindMesh(*caster.mesh, MeshDetail::Silhouette);
        DrawTriangles(caster.first, caster.count);
    }
}

void Painter::Draw(DrawList& list) {
    glDepthMask(GL_TRUE);
    glClearColor(_air.horizonColor.r, _air.horizonColor.g, _air.horizonColor.b, 1.0f);
    // Without a sky the colours stay, and the list is drawn over the picture that is already
    // there.
    glClear(GL_DEPTH_BUFFER_BIT | (_air.sky ? GL_COLOR_BUFFER_BIT : 0));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _uploads.SetQuads(list.QuadVertices());

    const std::vector<const DrawList::Item*>& items = list.Sorted();
    auto item = items.begin();
    // Relies on Sorted putting everything that is not blended first; the second loop goes on where
    // this one stops.
    for (; item != items.end() && !(*item)->IsBlended(); ++item) {
        DrawMesh(**item);
    }
    // From here on depth is tested but not written, so blended items do not cut holes into each
    // other. The sky comes after the solids and is spared the pixels they cover.
    glDepthMask(GL_FALSE);
    if (_air.sky) {
        DrawSky();
    }
    glEnable(GL_BLEND);
    for (; item != items.end(); ++item) {
        Switch(GL_DEPTH_TEST, !(*item)->style.isOnTop);
        if ((*item)->mesh) {
            DrawMesh(**item);
        } else {
            DrawQuads(list, **item);
        }
    }
}

void Painter::DrawFlat(const DrawList& list) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    _uploads.SetQuads(list.QuadVertices());
    // In the order of adding, not sorted: without a depth test, later quads cover earlier ones.
    for (const DrawList::Item& item : list.Items()) {
        DrawQuads(list, item);
    }
}

void Painter::DrawSky() {
    const Program& program = Use(Source::Sky, BindTexture(*_air.sky));
    program.Set(Uniform::UvTransform, UvTransform(*_air.sky));
    program.SetRgb(Uniform::TopColor, _air.sky->GetColor("_TopColor", UsualSkyColor));
    program.SetRgba(Uniform::CloudColor, _air.sky->GetColor("_CloudColor"));
    // The dome is seen from inside.
    glDisable(GL_CULL_FACE);
    _uploads.BindMesh(_skyDome, MeshDetail::Full);
    DrawTriangles(0, static_cast<int>(_skyDome.Geometry().indices.size()));
}

void Painter::DrawMesh(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Shader shader = material.GetShader();
    // Has to come first, since it selects the program that the following uniforms go to.
    UseMaterial(material);
    _program->Set(Uniform::Model, item.pose);
    _program->Set(Uniform::NormalScale, NormalScale(item.pose));
    _program->SetRgba(Uniform::Color, item.color);
    if (shader == Shader::Dissolve || shader == Shader::Reveal) {
        // Set for each mesh, replacing the range from the material that UseSurface has set.
        _program->Set(Uniform::HeightRange, HeightRange(*item.mesh));
    }
    glFrontFace(IsMirrored(item.pose) ? GL_CCW : GL_CW);
    _uploads.BindMesh(*item.mesh, item.detail);

    // A queue other than the material's own marks a solid that is blended for now. Additive
    // materials are left out, since their layers are meant to add up.
    const bool isFadedSolid = item.queue != material.RenderQueue() && !material.IsAdditive();
    if (isFadedSolid) {
        // Its depth goes first, so that it fades as a whole and does not show its insides.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawTriangles(item.first, item.count);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Back to the state that Draw has set for blended items.
        glDepthMask(GL_FALSE);
    }
    DrawTriangles(item.first, item.count);

    if (const float width = shader == Shader::Reveal ? material.GetFloat("_OutlineWidth") : 0.0f; width > 0.0f) {
        DrawOutline(item, width);
    }
}

/// The far side of a slightly fatter copy.
void Painter::DrawOutline(const DrawList::Item& item, float width) {
    // Use forgets the material, so the next DrawMesh sets up its program and culling again even
    // for the same material. The mesh is still the one DrawMesh has bound.
    const Program& program = Use(Source::Surface, Unlit);
    program.Set(Uniform::Model, item.pose);
    program.Set(Uniform::NormalScale, NormalScale(item.pose, width));
    program.SetRgba(Uniform::Color, item.material->GetColor("_OutlineColor"));
    program.Set(Uniform::Finish, Vector4{.w = 1.0f});
    glEnable(GL_CULL_FACE);
    // Reversed against DrawMesh, so that culling leaves the far faces.
    glFrontFace(IsMirrored(item.pose) ? GL_CW : GL_CCW);
    DrawTriangles(item.first, item.count);
}

void Painter::DrawQuads(const DrawList& list, const DrawList::Item& item) {
    unsigned features = item.style.isFogged && _air.fogEnd ? Fogged : 0u;
    if (item.texture) {
        // The first vertex speaks for the whole item: a threshold above 0 selects the distance
        // field variant.
        features |= list.QuadVertices()[item.first].threshold > 0.0f ? DistanceField : Textured;
        const auto triangles = std::span(list.QuadVertices()).subspan(item.first, item.count);
        const bool isOnScreen = _view.spread <= 0.0f;
        // On the screen the density and the magnification multiply: 1.5 and 4 ask for 6 times the
        // sprite's size. In the scene a sprite keeps its own size.
        _uploads.BindTexture(*item.texture, isOnScreen ? _density * Magnification(*item.texture, triangles) : 1.0f,
                             false);
    }
    Use(Source::Quads, features);
    glDisable(GL_CULL_FACE);
    _uploads.BindQuads();
    glDrawArrays(GL_TRIANGLES, item.first, item.count);
    _triangleCount += item.count / 3;
}

void Painter::DrawTriangles(int first, int count) {
    // The offset is in bytes into the index buffer that BindMesh has bound: index 6 is byte 24
    // with four-byte integers.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(int)));
    _triangleCount += count / 3;
}

const Program& Painter::Use(Source source, unsigned features) {
    // The caller may now change uniforms or the program, so UseMaterial must not take its material
    // for still set up. It records the material after this call.
    _material = nullptr;
    Program& program = _programs.Get(source, features);
    if (std::exchange(_program, &program) != &program) {
        program.Use();
    }
    // The pass-wide uniforms below are set once per program and pass.
    if (std::exchange(program.pass, _pass) == _pass) {
        return program;
    }

    Vector4 fades;
    if (_air.fogEnd) {
        // Scale and offset of a line over depth: fog from 20 to 60 gives 0.025 and -0.5, so 0.5 at
        // depth 40. Without fog both stay 0.
        fades.x = 1.0f / (*_air.fogEnd - _air.fogStart);
        fades.y = -_air.fogStart * fades.x;
    }
    if (_shadows) {
        // The same for shadows, falling: a reach of 40 gives -0.125 and 5, which is 1 at depth 32
        // and 0 at 40.
        fades.z = -1.0f / ShadowFadeLength;
        fades.w = _shadows->reach / ShadowFadeLength;
        program.Set(Uniform::ShadowProjection, _shadows->projection);
    }
    program.Set(Uniform::Fades, fades);
    program.Set(Uniform::ViewProjection, _view.viewProjection);
    program.Set(Uniform::Eye, _view.position);
    program.Set(Uniform::ToLight, _air.toLight);
    // Takes the view direction as the same for the whole picture, so one vector per pass is enough
    // for the highlights.
    program.Set(Uniform::Halfway, (_air.toLight - _view.forward).Normalized());
    program.SetRgb(Uniform::FogColor, _air.horizonColor);
    program.SetRgb(Uniform::SunColor, _air.sunColor);
    program.SetRgb(Uniform::ShadeColor, _air.shadeColor);
    return program;
}

void Painter::UseMaterial(const Material& material) {
    if (_material == &material) {
        return;
    }
    if (material.GetShader() == Shader::Water) {
        UseWater(material);
    } else {
        UseSurface(material);
    }
    // A dissolving mesh is open where it is cut, so its inner faces are drawn as well.
    Switch(GL_CULL_FACE, !material.IsTwoSided() && material.GetShader() != Shader::Dissolve);
    _material = &material;
}

void Painter::UseSurface(const Material& material) {
    const Shader shader = material.GetShader();
    const Vector4 plane = material.GetVector("_Plane");
    // Gloss, rim, a third value whose meaning depends on the shader, and the weight of alpha,
    // which is 0 for additive materials.
    Vector4 finish{material.GetFloat("_Gloss", UsualGloss), material.GetFloat("_Rim", UsualRim), 0.0f,
                   material.IsAdditive() ? 0.0f : 1.0f};

    unsigned features = BindTexture(material);
    // A plane without a normal means no clipping.
    if (Vector3{plane.x, plane.y, plane.z} != Vector3::Zero) {
        features |= Clipped;
    }
    if (shader == Shader::Unlit) {
        features |= Unlit;
    } else if (finish.x > 0.0f || finish.y > 0.0f) {
        features |= Shiny;
    }
    if (shader == Shader::Dissolve) {
        features |= Dissolve;
        finish.z = material.GetFloat("_Fill", 1.0f);
    } else if (shader == Shader::Reveal) {
        features |= Reveal;
        finish.z = material.GetFloat("_Blend", 1.0f);
    } else if (shader == Shader::HeightBlend) {
        features |= HeightBlend;
        finish.z = material.GetFloat("_BlendTex", 1.0f);
    }

    const Program& program = Use(Source::Surface, features);
    program.Set(Uniform::Finish, finish);
    program.Set(Uniform::Plane, plane);
    program.Set(Uniform::UvTransform, UvTransform(material));
    program.Set(Uniform::WorldMapping, material.IsWorldMapped() ? 1.0f : 0.0f);
    program.Set(Uniform::HeightRange, HeightRange(material.GetFloat("_Min"), material.GetFloat("_Max", 1.0f)));
    program.SetRgb(Uniform::RimColor, material.GetColor("_Rimlightcolor"));
    program.SetRgb(Uniform::Emission, material.GetColor("_Emission", Color::Black));
    program.SetRgb(Uniform::EmptyColor, material.GetColor("_EmptyColor", UsualEmptyColor));
}

void Painter::UseWater(const Material& material) {
    BindTexture(material);
    const Program& program = Use(Source::Water, 0);
    const auto time = static_cast<float>(Time::Now() * material.GetFloat("_WaveSpeed", 1.0f));
    // The first value is waves per unit: a size of 9 gives about 0.11.
    program.Set(Uniform::Waves, Vector2{1.0f / material.GetFloat("_WaveSize", UsualWaveSize), time});
    program.SetRgb(Uniform::DeepColor, material.MainColor());
    program.SetRgb(Uniform::ShallowColor, material.GetColor("_ShallowColor", material.MainColor()));
    program.SetRgb(Uniform::FoamColor, material.GetColor("_FoamColor"));
}

// Returns the feature bit to add to a program's variant, or 0 when there is no texture to bind.
unsigned Painter::BindTexture(const Material& material) {
    if (!material.MainTexture()) {
        return 0;
    }
    _uploads.BindTexture(*material.MainTexture(), 1.0f, true);
    return Textured;
}

} // namespace Engine::Gl
