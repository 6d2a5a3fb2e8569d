#pragma once

#include "crusher/snake/CrusherSnakeControllerBase.h"

#include <optional>

namespace Configs {
struct CrusherMovementConfig;
}

namespace Snake {

class CrusherSnakePlayer;

/// Steers a satellite to its place in the formation, about which it wobbles while the player holds the joystick.
class CrusherSnakeSatelliteController final : public CrusherSnakeControllerBase {
public:
    /// The nearest ground that a snake may be on; nothing when there is none within a unit.
    static std::optional<Engine::Vector3> GetClosestValidPoint(Engine::Vector3 targetPosition);

    /// `offset` is its place relative to the player's head.
    CrusherSnakeSatelliteController(CrusherSnakePlayer& player, Engine::Vector3 offset,
                                    const Configs::SnakeConfig& snakeConfig,
                                    const Configs::MovementConfig& movementConfig,
                                    const Configs::CrusherMovementConfig& crusherMovementConfig,
                                    Engine::GameObject& snake);

    void Update() override;
    /// No input reaches a satellite.
    void SetInputActive(bool) override {}

    /// Picks its wobble, and adds its start delay to `deltaStartTime`, which shifts the wobble's phase.
    void InitStartMove(float& deltaStartTime);
    /// Scales its offset, to draw the formation in.
    void SetFollowDistanceMultiplier(float multiplier) { _followDistanceMultiplier = multiplier; }
    /// Advances the wobble by a frame, and returns the wobbled offset.
    Engine::Vector3 MovedPoint();
    /// This frame's step; zero while its place is not on the ground.
    void HandleInput(Engine::Vector3 direction, Engine::Vector3& movement);

private:
    Engine::Ref<CrusherSnakePlayer> _player;
    const Configs::CrusherMovementConfig& _crusherMovementConfig;
    Engine::Vector3 _offset;
    float _followDistanceMultiplier = 1.0f;

    bool _isRound = false;
    float _period = 1.0f;
    float _amplitude = 0.0f;
    float _startTime = 0.0f;
    float _time = 0.0f;
};

} // namespace Snake
