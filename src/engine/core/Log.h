#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The engine log, written to standard error. An error line means a defect in the code or the content.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
int ErrorCount();
/// Sends lines to `sink` in place of standard error; an empty one restores that.
void SetSink(std::function<void(Level, std::string_view)> sink);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs the exception being handled as an error.
void Exception(const std::exception& exception);

/// Runs game code on the engine's behalf: an exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Shielded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Exception(exception);
    }
}

} // namespace Engine::Log
