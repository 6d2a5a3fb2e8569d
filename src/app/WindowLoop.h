#pragma once

namespace Engine {
class Runtime;
}

namespace App {

class GameView;

/// Plays the game in the view's window until that is closed or the process is asked to end.
void RunWindowLoop(Engine::Runtime& runtime, GameView& view);

} // namespace App
