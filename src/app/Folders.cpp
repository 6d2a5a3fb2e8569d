/*
 * Builds the game's folder paths from what SDL reports, with both SDL lookups going through one
 * helper that turns a null into an exception.
 */
#include "app/Folders.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace App {

namespace {

std::string TakePath(char* path, const std::string& problem) {
    // The return copies the characters into a std::string before this owner frees SDL's buffer.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(path, &SDL_free);
    if (!path) {
        throw std::runtime_error(problem + ": " + SDL_GetError());
    }
    return path;
}

std::string ProgramFolder() {
    return TakePath(SDL_GetBasePath(), "cannot find the program's own folder");
}

} // namespace

std::string ContentFolder() {
    return ProgramFolder() + "content";
}

std::string FontFolder() {
    return ProgramFolder() + "fonts";
}

std::string SaveFolder() {
    return TakePath(SDL_GetPrefPath(nullptr, "quorrin"), "no folder to save in; name one with --save-dir");
}

} // namespace App
