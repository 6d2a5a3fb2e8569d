/*
 * Runs the passes of one picture in order: shadow map, scene, then UI layers and screen models
 * interleaved by sorting order. The overlay calls back through BeginLayer, SetClip and Add, which
 * gather quads in one list. That list is drawn when the clip changes, when a model must go on top,
 * and at the end. Models wait in a sorted queue and leave it as they are drawn, so layers have to
 * arrive in rising order.
 */
#include "engine/render/gl/Compositor.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenModel.h"

namespace Engine::Gl {

void Compositor::Draw(int width, int height, Overlay* overlay) {
    _density = static_cast<float>(height) / Screen::Height;
    _targets.Resize(width, height);
    _painter.BeginPicture(_density);
    _isResolved = false;
    _clip.reset();

    GatherModels();
    DrawScene(overlay);
    _quads.Begin(View::OfScreen());
    // No order is below the minimum, so this draws nothing; it resolves the picture at once when
    // there are no models.
    DrawModelsBelow(std::numeric_limits<int>::min());
    if (overlay) {
        overlay->DrawScreen(*this);
    }
    DrawModelsBelow(std::numeric_limits<int>::max());
    FlushQuads();
}

void Compositor::GatherModels() {
    _models.clear();
    for (const ScreenModel* model : ScreenModel::All()) {
        DrawList list;
        list.Begin(View::OfScreen());
        Renderer::SubmitTree(model->Host(), list);
        if (!list.Items().empty()) {
            // Capped one below the maximum, so that the last call in Draw, which compares with
            // less-than, takes every model that is left.
            _models.push_back({std::min(model->SortingOrder(), std::numeric_limits<int>::max() - 1), std::move(list)});
        }
    }
}

void Compositor::DrawScene(Overlay* overlay) {
    const Atmosphere air = Atmosphere::Of(RenderSettings::Current());
    const Camera* camera = Camera::Main();
    if (!camera) {
        _targets.UseMultisampled();
        glClearColor(air.horizonColor.r, air.horizonColor.g, air.horizonColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const View view = View::Through(*camera);
    const ShadowArea shadows = ShadowArea::For(view, air.toLight);
    _scene.Begin(view, air.fogEnd, &shadows);
    Renderer::SubmitScene(_scene);
    if (overlay) {
        overlay->DrawWorld(_scene);
    }

    // The pass comes before both draws, as it hands them the view and the shadow projection.
    _painter.BeginPass(view, air, &shadows);
    _targets.UseShadowMap();
    _painter.DrawShadows(_scene);
    _targets.UseMultisampled();
    _painter.Draw(_scene);
}

void Compositor::DrawModelsBelow(int sortingOrder) {
    for (; !_models.empty() && _models.front().sortingOrder < sortingOrder; _models.pop_front()) {
        // Puts the quads of earlier layers beneath the model. It also starts the screen pass that
        // the model is drawn in, and leaves the scissor test off.
        FlushQuads();
        _painter.Draw(_models.front().list);
    }
    // Flat quads gain nothing from multisampling and cost four times as much to blend with it.
    if (_models.empty() && !std::exchange(_isResolved, true)) {
        _targets.Resolve();
    }
}

void Compositor::FlushQuads() {
    _painter.BeginPass(View::OfScreen(), {});
    if (_clip) {
        // Both edges are rounded and then subtracted, so clips that share an edge meet without a
        // gap: 10 to 30 at density 1.5 is 15 to 45. A negative size would be an error in OpenGL,
        // so an inverted clip becomes empty.
        const int left = Math::RoundToInt(_clip->min.x * _density);
        const int bottom = Math::RoundToInt(_clip->min.y * _density);
        glScissor(left, bottom, std::max(Math::RoundToInt(_clip->max.x * _density) - left, 0),
                  std::max(Math::RoundToInt(_clip->max.y * _density) - bottom, 0));
        glEnable(GL_SCISSOR_TEST);
    }
    _painter.DrawFlat(_quads);
    glDisable(GL_SCISSOR_TEST);
    _quads.Begin(View::OfScreen());
}

void Compositor::SetClip(std::optional<Rect> clip) {
    const bool isSame = clip && _clip ? clip->min == _clip->min && clip->max == _clip->max : !clip && !_clip;
    if (!isSame) {
        // The gathered quads belong to the old clip, so they are drawn before it is replaced.
        FlushQuads();
        _clip = clip;
    }
}

void Compositor::Add(const Texture* texture, const Quad& quad) {
    Quad flat = quad;
    for (QuadVertex& corner : flat) {
        // Order alone decides what covers what here, and a large z would fall outside the depth of
        // the screen's projection.
        corner.position.z = 0.0f;
    }
    _quads.Add(texture, flat);
}

} // namespace Engine::Gl
