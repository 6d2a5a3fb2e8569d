/*
 * Converts between calendar fields and seconds, and supplies the current local time from the
 * system or from a simulated clock. Once Simulate has stored a start, Seconds returns that value
 * and Advance moves it; before that, Advance does nothing. Now goes through Seconds, so both
 * follow the same source.
 */
#include "engine/core/Clock.h"

#include "engine/core/Static.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace Engine {

namespace {

Static<std::optional<double>> simulatedSeconds;

std::chrono::year_month_day DateOf(const DateTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime time;
    int length = 0;
    // %n stores how many characters were read and is not part of the count. Comparing it with the
    // size rejects trailing text: a "Z" after the seconds leaves length at 19 against a size of
    // 20.
    const int count = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month,
                                  &time.day, &time.hour, &time.minute, &time.second, &length);
    const bool isWhole = count == 6 && static_cast<std::size_t>(length) == text.size();
    return isWhole && time.IsValid() ? std::optional(time) : std::nullopt;
}

DateTime DateTime::FromSeconds(double seconds) {
    using namespace std::chrono;
    const sys_time<microseconds> point(microseconds(std::llround(seconds * 1e6)));
    // Floor, unlike a plain cast, also works before 1970: -1 second gives the midnight of
    // 1969-12-31 and a time of 23:59:59.
    const sys_days midnight = floor<days>(point);
    const year_month_day date(midnight);
    const hh_mm_ss time(point - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

bool DateTime::IsValid() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are tested before DateOf because the calendar types keep month and day in a byte.
    // ok() then refuses days such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

double DateTime::ToSeconds() const {
    const auto days = static_cast<double>(std::chrono::sys_days(DateOf(*this)).time_since_epoch().count());
    return ((days * 24.0 + hour) * 60.0 + minute) * 60.0 + second + microsecond * 1e-6;
}

DateTime Clock::Now() {
    return DateTime::FromSeconds(Seconds());
}

double Clock::Seconds() {
    if (*simulatedSeconds) {
        return **simulatedSeconds;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // Adding the zone's offset from UTC makes the count local: at UTC+2 it is 7200 more than the
    // system's.
    return std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
}

void Clock::Simulate(const DateTime& start) {
    *simulatedSeconds = start.ToSeconds();
}

void Clock::Advance(double seconds) {
    if (*simulatedSeconds) {
        **simulatedSeconds += seconds;
    }
}

} // namespace Engine
