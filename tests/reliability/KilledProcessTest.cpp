/*
 * Runs the playtest program as a child process on one save directory, kills it over and over, and
 * checks that each new start finds what was saved. DoomedGame owns the child and two pipes: a
 * command goes out as one line and its answer comes back as one line of JSON. Each round compares
 * the first `state` with the last one seen, plays on, and leaves the kill to the destructor.
 */
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "reliability/LongForm.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace {

using namespace Engine;

/// The playtest program in a process of its own, which is killed with this object.
class DoomedGame {
public:
    explicit DoomedGame(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         std::filesystem::path(Testing::ContentDirectory()).replace_filename("playtest"));
        // These pointers lead into the strings of `arguments`, which must not change or move until
        // the spawn is done.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        std::array<int, 2> commands{};
        std::array<int, 2> answers{};
        // O_CLOEXEC keeps the original pipe ends out of the child, which gets only the copies made
        // for its stdin and stdout. Otherwise it would hold the writing end of its own input and
        // never see it end.
        if (pipe2(commands.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make pipes");
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, commands[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, answers[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&_process, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) {
            throw std::runtime_error("cannot start " + arguments[0]);
        }
        // The child's ends are closed here too. While this process held the writing end of the
        // answers, reading from a dead child would wait forever instead of reaching the end.
        close(commands[0]);
        close(answers[1]);
        _commands = fdopen(commands[1], "w");
        _answers = fdopen(answers[0], "r");
    }

    DoomedGame(const DoomedGame&) = delete;
    DoomedGame& operator=(const DoomedGame&) = delete;

    ~DoomedGame() {
        kill(_process, SIGKILL);
        // Waits until the process is really gone, so the next game doesn't open the save beside
        // it, and clears its entry from the process table.
        waitpid(_process, nullptr, 0);
        fclose(_commands);
        fclose(_answers);
    }

    // Doesn't read the answer, so a later Ask would get this one instead of its own. Use it only
    // for the last command.
    void Send(const std::string& command) {
        fprintf(_commands, "%s\n", command.c_str());
        // A stream to a pipe is buffered, so without the flush the command could stay here unsent.
        fflush(_commands);
    }

    Json Ask(const std::string& command) {
        Send(command);
        std::string line;
        for (int character; (character = fgetc(_answers)) != EOF && character != '\n';) {
            line += static_cast<char>(character);
        }
        // If the child dies, the line is empty or cut short, counts as an answer without `ok`, and
        // ends in the exception below.
        const Json answer = Json::Parse(line).value_or(Json());
        if (!answer["ok"].AsBool()) {
            throw std::runtime_error(command + ": " + line);
        }
        return answer;
    }

private:
    pid_t _process = 0;
    FILE* _commands = nullptr;
    FILE* _answers = nullptr;
};

class ReliabilityWhenKilled : public testing::TestWithParam<const char*> {};

TEST_P(ReliabilityWhenKilled, StartsAgainWithAllThatItHadSaved) {
    const Testing::TemporaryDirectory save;
    RandomStream random(1);
    Json lastSeen;
    bool wasIdle = false;
    for (int kills = 0; kills <= (Testing::IsLongForm() ? 100 : 4); ++kills) {
        SCOPED_TRACE(fmt::format("after {} kills", kills));
        DoomedGame game({"--save-dir", save.Path(), "--scene", GetParam(), "--seed", std::to_string(kills)});
        const Json found = game.Ask("state");
        for (const char* progress : {"level", "arena"}) {
            ASSERT_GE(found[progress].AsNumber(), lastSeen[progress].AsNumber()) << progress;
        }
        for (const char* balance : {"coins", "crusherCoins", "bones"}) {
            // Balances can only be compared after an idle kill. In the first round wasIdle is
            // false and nothing has been seen yet.
            ASSERT_TRUE(!wasIdle || found[balance].AsNumber() == lastSeen[balance].AsNumber()) << balance;
        }
        game.Ask("play 0");
        // For a kill in full flight this is the last state known, so the next start may be further
        // on but not behind it.
        lastSeen = game.Ask("state");
        ASSERT_EQ(lastSeen["errors"].AsNumber(), 0);

        // Every other kill comes between two frames, where the balances are known; the rest come in full flight.
        wasIdle = kills % 2 == 0;
        if (wasIdle) {
            game.Ask(found["scene"].AsString() == "Game" ? "play 1" : "down 540 800");
            game.Ask("move 540 1100");
            lastSeen = game.Ask(fmt::format("step {}", random.Range(1, 400)));
        } else {
            // Sent without waiting, so the kill falls up to two seconds into the play.
            game.Send("play 100");
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 2000)));
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(save.Path())) {
        EXPECT_EQ(file.path().string().find("unreadable"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, ReliabilityWhenKilled, testing::Values("Game", "Malvero"));

} // namespace
