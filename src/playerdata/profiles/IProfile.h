#pragma once

#include "foundation/pictures/BackendPictureURI.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"
#include "playerdata/profiles/ToothbrushModel.h"

#include <QDateTime>
#include <QImage>
#include <memory>

namespace Vantrel {

/// Someone who brushes. Everyone shares one object per profile and so sees each change. Setting a value stores
/// nothing: edits go through `IProfileFacade`.
class IProfile {
public:
    virtual ~IProfile() = default;

    virtual qint64 ID() const = 0;
    virtual bool IsOwner() const = 0;
    virtual rx::ReactiveProperty<QString>& Name() = 0;
    /// Null until a picture loader fills it.
    virtual rx::ReactiveProperty<QImage>& ProfilePicture() = 0;
    virtual rx::ReactiveProperty<std::optional<BackendPictureURI>>& PictureURI() = 0;
    /// The brushing goal, in seconds.
    virtual rx::ReactiveProperty<int>& BrushingDuration() = 0;
    virtual rx::ReactiveProperty<bool>& PauseToSpit() = 0;
    virtual rx::ReactiveProperty<ToothbrushModel>& BrushModel() = 0;
    virtual rx::ReactiveProperty<QDateTime>& LastUpdate() = 0;
    /// When the present brush head was first used.
    virtual rx::ReactiveProperty<QDateTime>& LastBrushReplacement() = 0;
    /// Whether the parents have been told that the brush head is old.
    virtual rx::ReactiveProperty<bool>& SeenOldToothbrush() = 0;
    virtual rx::ReactiveProperty<std::optional<QDate>>& Birthday() = 0;
};

using ProfilePtr = std::shared_ptr<IProfile>;
using ProfileList = rx::ReactiveCollection<ProfilePtr>;

/// How old someone born on `birthday` is on `day`: the birthdays passed, 0 before the first. One born on 29 February
/// turns a year older on 1 March in other years.
int AgeOn(QDate birthday, QDate day);

/// Null when the list has no such profile.
ProfilePtr ProfileFromID(const ProfileList& profiles, qint64 id);
std::vector<qint64> IDsOf(const ProfileList& profiles);

} // namespace Vantrel
