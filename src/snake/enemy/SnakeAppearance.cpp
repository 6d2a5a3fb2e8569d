/*
 * Switches an enemy between its edible and too big materials, the body through the mesh renderer
 * and the head through the controller's view.
 */
#include "snake/enemy/SnakeAppearance.h"

#include "engine/render/MeshRenderer.h"
#include "framework/configs/EnemiesConfig.h"
#include "snake/controller/SnakeControllerBase.h"
#include "snake/view/SnakeView.h"

namespace Snake {

using namespace Engine;

// The configuration and the controller are kept by reference, so both must outlive this object.
// The renderer is looked up once, here.
SnakeAppearance::SnakeAppearance(GameObject& snake, const Configs::EnemiesConfig& enemiesConfig,
                                 SnakeControllerBase& controller)
    : _enemiesConfig(enemiesConfig), _controller(controller), _renderer(snake.RequireComponent<MeshRenderer>()) {}

void SnakeAppearance::Refresh(bool isTooBig) {
    RefreshTail(isTooBig);
    RefreshHead(isTooBig);
}

void SnakeAppearance::RefreshTail(bool isTooBig) {
    _renderer->SetMaterial(isTooBig ? _enemiesConfig.CannotEatTailMaterial : _enemiesConfig.CanEatTailMaterial);
}

void SnakeAppearance::RefreshHead(bool isTooBig) {
    _controller.View().SetHeadTexture(isTooBig ? _enemiesConfig.CannotEatHeadMaterial
                                               : _enemiesConfig.CanEatHeadMaterial);
}

} // namespace Snake
