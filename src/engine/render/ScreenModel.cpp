/*
 * Collects the enabled models in one shared list, which OnEnable and OnDisable keep up to date,
 * and hands out sorted copies of it.
 */
#include "engine/render/ScreenModel.h"

#include "engine/assets/Fields.h"
#include "engine/core/Static.h"

namespace Engine {

namespace {

Static<std::vector<ScreenModel*>> enabledModels;

} // namespace

std::vector<ScreenModel*> ScreenModel::All() {
    std::vector<ScreenModel*> models = *enabledModels;
    // Stable, so models of equal order stay in the order they were enabled.
    std::ranges::stable_sort(models, {}, &ScreenModel::SortingOrder);
    return models;
}

void ScreenModel::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
}

void ScreenModel::OnEnable() {
    enabledModels->push_back(this);
}

void ScreenModel::OnDisable() {
    std::erase(*enabledModels, this);
}

} // namespace Engine
