/*
 * Adds the game's part to a session: its fields in the state and the `play` command. Play picks
 * the arena pilot if the arena's bootstrapper exists and the runner's otherwise; the pilot lives
 * only for that command.
 */
#include "playtest/game/GameCommands.h"

#include "crusher/startup/CrusherGameBootstrapper.h"
#include "playtest/Session.h"
#include "playtest/game/ArenaPilot.h"
#include "playtest/game/GameStatus.h"
#include "playtest/game/RunnerPilot.h"

namespace Playtest {

namespace {

void Play(Session& session, const Arguments& arguments, Engine::Json& answer) {
    const PlayOptions options{.count = arguments.Amount(0),
                              .takesVideos = arguments.Has("videos"),
                              .holdsStraight = arguments.Has("straight")};
    // The pilot holds a reference to this array, so it has to be in the answer before the pilot is
    // made.
    Engine::Json& runs = answer.At("runs") = Engine::Json::Array();
    if (Crusher::CrusherGameBootstrapper::Instance) {
        ArenaPilot(session, options, runs).Play();
    } else {
        RunnerPilot(session, options, runs).Play();
    }
}

} // namespace

void AddGameCommands(Session& session) {
    session.AddStateFields(&DescribeGame);
    session.AddCommand(
        "play", [&session](const Arguments& arguments, Engine::Json& answer) { Play(session, arguments, answer); });
}

} // namespace Playtest
