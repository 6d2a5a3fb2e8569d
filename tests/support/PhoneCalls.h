#pragma once

#include "device/local/LocalPhone.h"

namespace Testing {

/// The calls that a local phone has recorded, as lines such as `ReportEvent {"event":"chest_open",...}`.
class PhoneCalls {
public:
    /// Takes them out of the phone's log.
    explicit PhoneCalls(Device::LocalPhone& phone) : _calls(phone.Calls().Take()) {}

    /// In order. A call without arguments is just its name.
    std::vector<std::string> To(std::string_view service) const;
    /// The analytics events that a service got, as lines such as `chest_open {"slot_click":"slot_1"}`.
    std::vector<std::string> EventsOf(std::string_view service) const;
    /// Every call as `Service.Name`, with repeats in a row given once.
    std::vector<std::string> Outline() const;
    int Count(std::string_view name) const;

private:
    std::deque<Device::Call> _calls;
};

} // namespace Testing
