#pragma once

#include "engine/scene/Component.h"

namespace Device {

/// The SDK that plays ads on surfaces in the world.
class IInGameAds {
public:
    virtual ~IInGameAds() = default;

    /// The named channel has no ad to play.
    Engine::Event<const std::string&> OnChannelEmpty;
};

/// A surface that the SDK plays ads on. It scales its object to the ad's proportions before OnPlayStarted.
class InGameAdTexture final : public Engine::Component {
public:
    Engine::Event<> OnPlayEmpty;
    Engine::Event<> OnPlayInitiated;
    Engine::Event<> OnPlayStarted;
    Engine::Event<> OnPlayCompleted;
    Engine::Event<const std::string&> OnMediaInfo;
};

} // namespace Device
