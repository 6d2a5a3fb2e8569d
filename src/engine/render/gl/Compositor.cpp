#include "engine/render/gl/Compositor.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenModel.h"

namespace Engine::Gl {

void Compositor::Draw(int width, int height, Overlay* overlay) {
    const float density = static_cast<float>(height) / Screen::Height;
    _targets.Resize(width, height);
    _painter.BeginPicture(density);
    _isResolved = false;

    GatherModels();
    DrawScene(overlay, density);
    _quads.Begin(View::OfScreen());
    DrawModelsBelow(std::numeric_limits<int>::min());
    if (overlay) {
        overlay->DrawScreen(*this, density);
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
            _models.push_back({std::min(model->SortingOrder(), std::numeric_limits<int>::max() - 1), std::move(list)});
        }
    }
}

void Compositor::DrawScene(Overlay* overlay, float density) {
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
        overlay->DrawWorld(_scene, density);
    }

    _painter.BeginPass(view, air, &shadows);
    _targets.UseShadowMap();
    _painter.DrawShadows(_scene);
    _targets.UseMultisampled();
    _painter.Draw(_scene);
}

void Compositor::DrawModelsBelow(int sortingOrder) {
    for (; !_models.empty() && _models.front().sortingOrder < sortingOrder; _models.pop_front()) {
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
    _painter.DrawFlat(_quads);
    _quads.Begin(View::OfScreen());
}

void Compositor::Add(const Texture* texture, const Quad& quad) {
    Quad flat = quad;
    for (QuadVertex& corner : flat) {
        corner.position.z = 0.0f;
    }
    _quads.Add(texture, flat);
}

} // namespace Engine::Gl
