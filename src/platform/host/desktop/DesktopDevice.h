#pragma once

#include "platform/host/Device.h"
#include "platform/host/Permissions.h"
#include "platform/host/desktop/FilePreferences.h"

namespace host {

class Settings;

/// The computer, posing as a phone whose network, locale and permissions can be switched. The switches are kept in a
/// file, as a phone keeps them across restarts; a setting `device.<switch>` holds over the file.
class DesktopDevice : public IDevice, public INetwork, public IPermissions {
public:
    DesktopDevice(const QString& stateFile, Settings& settings) : state_(stateFile), settings_(settings) {}

    /// Throws `std::invalid_argument` for an unknown switch or value.
    void Set(const QString& key, const QString& value);

    QString Model() const override;
    QString OperatingSystem() const override;
    QLocale Locale() const override;
    QString RegionCode() const override;
    float Dpi() const override;

    Reachability InternetReachability() const override;

    bool IsGranted(Permission permission) const override;
    void Request(Permission permission) override;

private:
    QString Switch(const QString& key) const;

    FilePreferences state_;
    Settings& settings_;
};

} // namespace host
