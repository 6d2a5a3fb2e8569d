#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A local date and time of day.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    /// Reads "2026-01-31T12:00:00".
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromSeconds(double seconds);

    /// A real date of the years 1 to 9999.
    bool IsValid() const;
    /// Since the start of 1970 on the same local calendar. Only for a valid date.
    double ToSeconds() const;
};

/// The wall clock. It is injected, so that a run can be repeated.
namespace Clock {

DateTime Now();
/// `Now().ToSeconds()`.
double Seconds();

/// Leaves the system's clock for one that starts at `start` and moves only through Advance.
void Simulate(const DateTime& start);
/// Moves a simulated clock; the runtime does so with every frame.
void Advance(double seconds);

} // namespace Clock

} // namespace Engine
