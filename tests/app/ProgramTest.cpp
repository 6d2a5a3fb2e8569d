/*
 * Runs the built program in a shell with one thing wrong at a time and checks its exit code and
 * message. Each case starts in a scratch directory that holds a damaged copy of the content and a
 * copy of the program.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = 0;
    std::string output;
};

Outcome RunShell(const std::string& command) {
    Outcome outcome;
    // Error output is merged in, so the one-line check covers both streams.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    for (int character; (character = fgetc(pipe)) != EOF;) {
        outcome.output += static_cast<char>(character);
    }
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, and -1 cannot pass for one.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    const Testing::TemporaryDirectory scratch;
    const fs::path program = fs::path(Testing::ContentDirectory()).parent_path() / "quorrin";
    const fs::path broken = fs::path(scratch.Path()) / "content";
    fs::copy(Testing::ContentDirectory(), broken, fs::copy_options::recursive);
    std::ofstream(broken / "Scenes/Game.json") << R"({"children": [{"name": "Hero", "Cape": {}}]})";
    // The fonts are looked for beside the program.
    fs::copy(program, scratch.Path());

    // In order: a content folder that does not exist, a scene with an unknown component, no video
    // driver or display, and a program without fonts beside it.
    const std::pair<std::string, const char*> cases[] = {
        {fmt::format("'{}' --content nowhere", program.string()), "Configs/Layers"},
        {fmt::format("'{}' --content content", program.string()), "Cape"},
        {fmt::format("env -u SDL_VIDEODRIVER '{}'", program.string()), "display"},
        {fmt::format("./quorrin --content '{}'", Testing::ContentDirectory()), "Quicksand-Bold.ttf"},
    };
    for (const auto& [command, expected] : cases) {
        SCOPED_TRACE(command);
        // A hang ends after 60 seconds with the timeout's own exit code, which fails the check for
        // 1.
        const Outcome outcome =
            RunShell(fmt::format("cd '{}' && unset DISPLAY XDG_RUNTIME_DIR && export SDL_VIDEODRIVER=offscreen "
                                 "ASAN_OPTIONS=detect_leaks=0 && timeout 60 {} --save-dir save",
                                 scratch.Path(), command));
        EXPECT_EQ(outcome.exitCode, 1);
        // The pattern must match the whole output, so a second line fails the test.
        EXPECT_THAT(outcome.output, testing::MatchesRegex(fmt::format("quorrin: [^\n]*{}[^\n]*\n", expected)));
    }
}

} // namespace
