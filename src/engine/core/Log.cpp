/*
 * Routes log lines to one destination and keeps the error count. Write counts an error before it
 * picks the sink or standard error, so ErrorCount holds whichever is in use.
 */
#include "engine/core/Log.h"

#include "engine/core/Static.h"

#include <cstdio>

namespace Engine::Log {

namespace {

Static<int> errorCount;
// Not a Static: whoever listens wants to hear the shutdown too.
std::function<void(Level, std::string_view)> currentSink;

} // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) {
        ++*errorCount;
    }
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

int ErrorCount() {
    return *errorCount;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    currentSink = std::move(sink);
}

void Exception(const std::exception& exception) {
    Write(Level::Error, exception.what());
}

} // namespace Engine::Log
