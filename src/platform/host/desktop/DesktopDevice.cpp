/*
 * Answers the game's questions about the phone from a few text switches and, where there is none,
 * from the computer itself. Set checks a switch and stores it; Switch reads it back, and the
 * locale, network and permission answers are all derived from that text, so a change shows at the
 * next question.
 */
#include "platform/host/desktop/DesktopDevice.h"

#include "platform/host/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace host {
namespace {

QString SwitchOf(Permission permission) {
    switch (permission) {
    case Permission::Camera: return "camera";
    case Permission::Gallery: return "gallery";
    case Permission::Notifications: return "notifications";
    }
    return {};
}

bool Accepts(const QString& key, const QString& value) {
    if (key == "network")
        return QStringList{"wifi", "cellular", "none"}.contains(value);
    if (key == "camera" || key == "gallery" || key == "notifications")
        return QStringList{"granted", "denied", "ask"}.contains(value);
    // QLocale falls back to the C locale for a name that it does not know, so that language marks
    // a bad value. Any other key is refused here too.
    return key == "locale" && QLocale(value).language() != QLocale::C;
}

} // namespace

void DesktopDevice::Set(const QString& key, const QString& value) {
    if (!Accepts(key, value))
        throw std::invalid_argument(QString("The device has no switch %1=%2").arg(key, value).toStdString());
    state_.Set(key, value);
    // Without the override, an earlier setting for the same switch would go on hiding the value
    // just stored.
    settings_.Override("device." + key, value);
}

QString DesktopDevice::Switch(const QString& key) const {
    const auto stored = state_.Get(key);
    // A stored value that is not text counts as unset, and unset reads as an empty string.
    const QString* text = stored ? std::get_if<QString>(&*stored) : nullptr;
    return settings_.Find("device." + key).value_or(text ? *text : QString());
}

QString DesktopDevice::Model() const {
    return "Desktop " + QSysInfo::currentCpuArchitecture();
}

QString DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName();
}

QLocale DesktopDevice::Locale() const {
    const QString name = Switch("locale");
    return name.isEmpty() ? QLocale::system() : QLocale(name);
}

QString DesktopDevice::RegionCode() const {
    return QLocale::territoryToCode(Locale().territory());
}

float DesktopDevice::Dpi() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<float>(screen->logicalDotsPerInch()) : 0;
}

Reachability DesktopDevice::InternetReachability() const {
    // The service may be on this very machine, so a computer counts as connected unless told otherwise.
    const QString network = Switch("network");
    if (network == "none")
        return Reachability::NotReachable;
    return network == "cellular" ? Reachability::Cellular : Reachability::LocalNetwork;
}

bool DesktopDevice::IsGranted(Permission permission) const {
    const QString state = Switch(SwitchOf(permission));
    // An unset switch grants notifications but neither the camera nor the gallery. "ask" grants
    // nothing.
    return state == "granted" || (state.isEmpty() && permission == Permission::Notifications);
}

void DesktopDevice::Request(Permission permission) {
    // No one is prompted: "ask" or unset becomes "granted" at once, and is stored. Only "denied"
    // stands, so a caller has to look at IsGranted afterwards.
    if (Switch(SwitchOf(permission)) != "denied")
        Set(SwitchOf(permission), "granted");
}

} // namespace host
