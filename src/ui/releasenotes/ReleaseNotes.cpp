/*
 * Decides whether the release notes are news by comparing the version they describe with the one
 * stored under a label's name, and stores a version once they have been seen. ReleaseNoteInstaller
 * parses the notes' version and binds the controller with it. The toggle is asked again at each
 * call, so switching it off stops both the showing and the marking. Asking is not a pure read: the
 * first question for a label writes a starting version to the preferences.
 */
#include "ui/releasenotes/ReleaseNotes.h"

#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"

#include <QVersionNumber>

namespace Zorbel {
namespace {

/// Two to four numbers, joined by dots.
std::optional<QVersionNumber> ParseVersion(const QString& text) {
    // `end` is where the number stops: "1.0b" stops at 3 of 4 characters and is refused, as is an
    // empty text, which has no segments.
    qsizetype end = 0;
    const auto version = QVersionNumber::fromString(text, &end);
    const bool isVersion = end == text.size() && version.segmentCount() >= 2 && version.segmentCount() <= 4;
    return isVersion ? std::optional(version) : std::nullopt;
}

class ReleaseNoteController : public IReleaseNoteController {
public:
    ReleaseNoteController(QVersionNumber buildVersion, std::optional<ReleaseNoteActivityLabel> label,
                          Vantrel::IPersistentKeyValueStorage& prefs, const IBuildInformation& buildInformation,
                          const Vantrel::ReleaseNoteToggle& toggle)
        : buildVersion_(std::move(buildVersion)), label_(label), prefs_(prefs), buildInformation_(buildInformation),
          toggle_(toggle) {}

    bool ShouldDisplayReleaseNote() override {
        if (!toggle_.Enabled() || !label_)
            return false;
        const QString key = data::EnumName(*label_);
        const auto lastSeen = ParseVersion(prefs_.GetString(key, {}));
        // With no usable entry there is nothing to compare with, so this version becomes the
        // starting point and only a later one is news.
        if (!lastSeen)
            prefs_.SetString(key, buildVersion_.toString());
        // Numbers are compared, not text: 2.10.0 is above 2.9.3. It is also above 2.10, which has
        // fewer segments.
        return lastSeen && buildVersion_ > *lastSeen;
    }

    void SetLastUpdatedVersion() override {
        if (!toggle_.Enabled())
            return;
        // Stores the application's version, not `buildVersion_`, which is the version of the
        // notes.
        for (const auto label : label_ ? std::vector{*label_} : data::EnumValues<ReleaseNoteActivityLabel>())
            prefs_.SetString(data::EnumName(label), buildInformation_.Version(), host::Sync::Gathered);
    }

private:
    QVersionNumber buildVersion_;
    std::optional<ReleaseNoteActivityLabel> label_;
    Vantrel::IPersistentKeyValueStorage& prefs_;
    const IBuildInformation& buildInformation_;
    const Vantrel::ReleaseNoteToggle& toggle_;
};

} // namespace

void ReleaseNoteInstaller(di::Container& container, std::optional<ReleaseNoteActivityLabel> label,
                          const QString& buildVersion) {
    const auto version = ParseVersion(buildVersion);
    if (!version)
        throw std::invalid_argument("Not a version: " + buildVersion.toStdString());
    container.Bind<ReleaseNoteController>(*version, label).As<IReleaseNoteController>();
}

} // namespace Zorbel
