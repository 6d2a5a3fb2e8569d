/*
 * Parses the command line into the runtime's options and plays the game in a window until its loop
 * ends. Play fills in the folders that were left empty, then builds the runtime before the types,
 * the phone and the view, and starts the scene once all of them are in place. A std::exception on
 * the way is printed and becomes a failing exit code.
 */
#include "app/Folders.h"
#include "app/GameTypes.h"
#include "app/GameView.h"
#include "app/WindowLoop.h"
#include "device/local/LocalPhone.h"
#include "engine/runtime/Runtime.h"
#include "framework/helpers/Constants.h"

#include <CLI/CLI.hpp>
#include <SDL_main.h>

#include <iostream>
#include <random>

namespace {

void Play(Engine::RuntimeOptions options) {
    if (options.contentDirectory.empty()) {
        options.contentDirectory = App::ContentFolder();
    }
    // SDL is asked only when no folder was named, so --save-dir also works where SDL can find
    // none.
    if (options.saveDirectory.empty()) {
        options.saveDirectory = App::SaveFolder();
    }
    options.seed = std::random_device()();

    // Declared before the view, so that it is destroyed after it.
    Engine::Runtime runtime(options);
    App::RegisterGameTypes();
    Device::LocalPhone::Install({.seed = options.seed, .opensUrls = true});
    App::GameView view(App::GameView::Kind::Window);
    runtime.Start(Constants::Scenes::GAME);
    App::RunWindowLoop(runtime, view);
}

} // namespace

int main(int argc, char** argv) {
    Engine::RuntimeOptions options;
    CLI::App command("Quorrin: hold the mouse button to move the snake, and drag to steer it.", "quorrin");
    command.add_option("--save-dir", options.saveDirectory, "Where progress is kept; by default in your data folder");
    command.add_option("--content", options.contentDirectory, "The game's content; by default beside the program");
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("quorrin: ") + error.what() + " (try --help)\n";
    });
    // On a bad option or --help this macro returns from main with CLI11's exit code.
    CLI11_PARSE(command, argc, argv);

    try {
        Play(options);
    } catch (const std::exception& error) {
        std::cerr << "quorrin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
