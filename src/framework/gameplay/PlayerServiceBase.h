#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/hub/IService.h"

namespace Infrastructure {

/// Keeps the player's snake of either mode, and relays its level for as long as it lives.
template <class TPlayer>
class PlayerServiceBase : public IService, public Engine::Object {
public:
    Engine::Event<int> OnPlayerLevelChanged;
    Engine::Event<TPlayer&> OnPlayerSpawned;

    /// The snake spawned last; null before the first.
    TPlayer* Player() const { return _player; }

protected:
    /// Makes a snake that has just been spawned the player's, and initialises it.
    void Adopt(TPlayer& player) {
        _player = player;
        player.OnLevelChanged.Add(this, [this](int level) { OnPlayerLevelChanged.Raise(level); });
        player.OnPlayerDied.Add(this, [this, &player] {
            player.OnLevelChanged.Remove(this);
            player.OnPlayerDied.Remove(this);
        });
        player.Init();
        OnPlayerSpawned.Raise(player);
    }

private:
    Engine::Ref<TPlayer> _player;
};

} // namespace Infrastructure
