/*
 * Describes a profile in two forms: a plain, comparable copy of its values, and a live object
 * whose properties can be observed. FromProfile and ApplyTo lead from one to the other, so code
 * can snapshot a profile, change the copy, store it and put it back.
 */
#pragma once

#include "playerdata/profiles/IProfile.h"

namespace Vantrel {

// In seconds; shared by new values and stored records.
inline constexpr int kDefaultBrushingDuration = 120;

/// Everything about a profile but its loaded picture, as plain values.
struct ProfileValues {
    qint64 id = 0;
    QString name{};
    std::optional<BackendPictureURI> pictureUri{};
    bool isOwner = false;
    int brushingDuration = kDefaultBrushingDuration;
    bool pauseToSpit = false;
    ToothbrushModel brushModel = kDefaultToothbrushModel;
    // Invalid while unset; ReactiveProfile then puts in the time it is given.
    QDateTime lastUpdate{};
    QDateTime lastBrushReplacement{};
    bool seenOldToothbrush = false;
    std::optional<QDate> birthday{};

    // Takes a non-const profile because the accessors hand out mutable properties; it only reads
    // them.
    static ProfileValues FromProfile(IProfile& profile);
    /// Sets all that can change: everything but `id` and `isOwner`.
    void ApplyTo(IProfile& profile) const;

    // Compares each field, the id and both times included, so equal settings with different update
    // times are unequal.
    bool operator==(const ProfileValues&) const = default;
};

/// A profile that holds its own values.
class ReactiveProfile : public IProfile {
public:
    /// A time that `values` leaves unset becomes `now`.
    ReactiveProfile(ProfileValues values, const QDateTime& now);

    qint64 ID() const override { return id_; }
    bool IsOwner() const override { return isOwner_; }
    rx::ReactiveProperty<QString>& Name() override { return name_; }
    // Has no counterpart in ProfileValues, so ApplyTo leaves a loaded picture as it is, even when
    // the address changes.
    rx::ReactiveProperty<QImage>& ProfilePicture() override { return profilePicture_; }
    rx::ReactiveProperty<std::optional<BackendPictureURI>>& PictureURI() override { return pictureUri_; }
    rx::ReactiveProperty<int>& BrushingDuration() override { return brushingDuration_; }
    rx::ReactiveProperty<bool>& PauseToSpit() override { return pauseToSpit_; }
    rx::ReactiveProperty<ToothbrushModel>& BrushModel() override { return brushModel_; }
    rx::ReactiveProperty<QDateTime>& LastUpdate() override { return lastUpdate_; }
    rx::ReactiveProperty<QDateTime>& LastBrushReplacement() override { return lastBrushReplacement_; }
    rx::ReactiveProperty<bool>& SeenOldToothbrush() override { return seenOldToothbrush_; }
    rx::ReactiveProperty<std::optional<QDate>>& Birthday() override { return birthday_; }

private:
    // Fixed at construction along with the owner flag, as neither is a reactive property.
    qint64 id_;
    bool isOwner_;
    rx::ReactiveProperty<QString> name_;
    rx::ReactiveProperty<QImage> profilePicture_;
    rx::ReactiveProperty<std::optional<BackendPictureURI>> pictureUri_;
    rx::ReactiveProperty<int> brushingDuration_;
    rx::ReactiveProperty<bool> pauseToSpit_;
    rx::ReactiveProperty<ToothbrushModel> brushModel_;
    rx::ReactiveProperty<QDateTime> lastUpdate_;
    rx::ReactiveProperty<QDateTime> lastBrushReplacement_;
    rx::ReactiveProperty<bool> seenOldToothbrush_;
    rx::ReactiveProperty<std::optional<QDate>> birthday_;
};

} // namespace Vantrel
