/*
 * Turns the command line into session options, then serves commands from standard input until it
 * ends, with one answer for each line that isn't blank. A command that fails is answered by the
 * session and the loop goes on. What throws outside a command, such as a bad option value or a
 * game that cannot start, ends the program with a message on standard error.
 */
#include "app/Folders.h"
#include "playtest/Session.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

void Serve(const Playtest::SessionOptions& options) {
    Playtest::Session session(options);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != line.npos) {
            // endl flushes, so a program that waits for this answer before sending its next
            // command is not left hanging.
            std::cout << session.Execute(line).ToString() << std::endl;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Playtest::SessionOptions options;
    std::string now = "2026-01-31T12:00:00";
    std::string ads = "fill";
    std::string phoneFails = "none";
    CLI::App command("Runs Quorrin without a window, by commands on standard input. See docs/playtest.md.", "playtest");
    command.add_option("--save-dir", options.runtime.saveDirectory, "Where progress is kept; by default nowhere");
    command.add_option("--content", options.runtime.contentDirectory, "The content; by default beside the program");
    command.add_option("--seed", options.runtime.seed, "For the game's random numbers")->capture_default_str();
    command.add_option("--now", now, "Where the clock starts")->capture_default_str();
    command.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    command.add_option("--ads", ads, "How the ad network behaves")->capture_default_str();
    command.add_option("--phone-fails", phoneFails, "Which of the phone's answers fail, separated by commas")
        ->capture_default_str();
    command.add_flag("--render", options.render, "Draw every frame off screen");
    // On a bad option, or on --help, this macro returns from main.
    CLI11_PARSE(command, argc, argv);

    try {
        options.runtime.simulatedClock = Engine::DateTime::Parse(now);
        if (!options.runtime.simulatedClock) {
            throw std::runtime_error("--now takes a time such as 2026-01-31T12:00:00");
        }
        options.adMode = Device::ParseAdMode(ads);
        options.phoneFails = Device::ParsePhoneFails(phoneFails);
        // Filled in after parsing, so that a folder given by --content wins.
        if (options.runtime.contentDirectory.empty()) {
            options.runtime.contentDirectory = App::ContentFolder();
        }
        Serve(options);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
