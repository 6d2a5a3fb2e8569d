/*
 * Enlarges an object when an ad starts on a narrowed texture. OnLoaded records both original
 * scales, and each new size is computed from those, so the effect doesn't build up from ad to ad.
 */
#include "sdk/ingame/BalloonResizer.h"

#include "device/services/InGameAds.h"
#include "engine/assets/Fields.h"

namespace Infrastructure {

void BalloonResizer::Describe(Engine::Fields& fields) {
    fields("targetObject", _targetObject)("animatedTexture", _animatedTexture);
}

void BalloonResizer::OnLoaded() {
    _initTextureScale = _animatedTexture->Host().LocalScale();
    _initTargetObjectScale = _targetObject->LocalScale();
}

void BalloonResizer::Enable() {
    _animatedTexture->OnPlayStarted.Add(this, &BalloonResizer::OnPlayStarted_Handler);
}

void BalloonResizer::Disable() {
    _animatedTexture->OnPlayStarted.Remove(this);
    _targetObject->SetLocalScale(_initTargetObjectScale);
}

void BalloonResizer::OnPlayStarted_Handler() {
    const float width = _animatedTexture->Host().LocalScale().x / _initTextureScale.x;
    // The lost width is added to 1: a texture at 0.6 of its first width gives a factor of 1.4. At
    // full width or wider it stays 1.
    _targetObject->SetLocalScale(_initTargetObjectScale * (width < 1.0f ? 2.0f - width : 1.0f));
}

} // namespace Infrastructure
