/*
 * Turns the calls taken from a local phone into plain strings that a test can compare with a list.
 * The calls are taken once, at construction, so the queries can be repeated and do not see what
 * the phone records later. The lists keep the order in which the calls were made.
 */
#include "support/PhoneCalls.h"

namespace Testing {

std::vector<std::string> PhoneCalls::To(std::string_view service) const {
    std::vector<std::string> lines;
    for (const Device::Call& call : _calls) {
        if (call.service == service) {
            lines.push_back(call.arguments == "{}" ? call.name : fmt::format("{} {}", call.name, call.arguments));
        }
    }
    return lines;
}

std::vector<std::string> PhoneCalls::EventsOf(std::string_view service) const {
    std::vector<std::string> lines;
    for (const Device::Call& call : _calls) {
        // Parsed before the service is compared, so the arguments of each recorded call must be
        // valid JSON, even those for other services.
        const Engine::Json arguments = *Engine::Json::Parse(call.arguments);
        if (call.service == service && arguments.Find("event")) {
            const Engine::Json& parameters = arguments["parameters"];
            lines.push_back(arguments["event"].AsString() +
                            (parameters.Members().empty() ? "" : " " + parameters.ToString()));
        }
    }
    return lines;
}

std::vector<std::string> PhoneCalls::Outline() const {
    std::vector<std::string> lines;
    for (const Device::Call& call : _calls) {
        lines.push_back(fmt::format("{}.{}", call.service, call.name));
    }
    // `unique` joins only neighbours: A, A, B, A becomes A, B, A.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

int PhoneCalls::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(_calls, [&](const Device::Call& call) { return call.name == name; }));
}

} // namespace Testing
