#pragma once

#include <QLocale>
#include <QString>

namespace host {

/// What the device says about itself.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual QString Model() const = 0;
    virtual QString OperatingSystem() const = 0;
    virtual QLocale Locale() const = 0;
    /// The two-letter code of the device's region, or empty.
    virtual QString RegionCode() const = 0;
    virtual float Dpi() const = 0;
};

enum class Reachability { NotReachable, Cellular, LocalNetwork };

/// How the device is connected.
class INetwork {
public:
    virtual ~INetwork() = default;
    virtual Reachability InternetReachability() const = 0;
};

/// Decides when the screen of an untouched device goes dark.
class IScreenSleep {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    virtual ~IScreenSleep() = default;
    virtual void SetSleepTimeout(int timeout) = 0;
};

} // namespace host
