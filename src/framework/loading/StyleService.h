#pragma once

#include "framework/loading/StyleServiceBase.h"

namespace Infrastructure {

/// Moves on to the next style every few levels, loading it one level ahead.
class StyleService final : public StyleServiceBase {
public:
    using StyleServiceBase::StyleServiceBase;

    void Init() override;
    void Dispose() override;

    /// Acts on the saved countdown. Called at every level load, before the style is applied.
    void UpdateState();

private:
    int NextStyleID() const;
    void SwitchToNextStyle();
    void PreloadNextStyle();

    Engine::AssetLoad<Configs::StyleConfig> _nextStyleHandle;
    bool _isNextInLoading = false;
};

} // namespace Infrastructure
