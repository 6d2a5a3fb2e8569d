#pragma once

#include <string>

namespace Device {

enum class Platform { Android, Other };

/// The operating system, and what it knows of the device and the application.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual Platform GetPlatform() const = 0;
    virtual std::string DeviceModel() const = 0;
    /// Its name and version.
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    /// Differs from launch to launch.
    virtual std::string AnalyticsSessionId() const = 0;
    virtual bool IsInternetReachable() const = 0;

    /// Opens an http or https address in the browser, and refuses anything else.
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Device
