/*
 * Gives profiles a picture: their photo, or a drawn animal in their favourite colour. A decorator
 * around the picture loader supplies the animal when there is no photo or fetching it fails. A
 * second class watches the profile list and asks that loader again whenever a profile's progress
 * or colour changes, writing each result into the profile. The two meet only through the loader
 * interface, so a reload tries the photo first as well.
 */
#include "ui/characters/FavoriteColorPictures.h"

#include "backend/session/IProfilePictureLoader.h"
#include "core/progress/ProgressComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/tables/ScriptableDictionary.h"
#include "platform/di/Container.h"
#include "playerdata/profiles/ProfileListObserver.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Zorbel {
namespace {

using Vantrel::IProfile;
using Vantrel::IProfilePictureLoader;
using Vantrel::ProfilePtr;

// In pixels, like the rectangle below, which leaves 36 free on either side, 44 above and 28
// beneath.
constexpr int kPortraitSide = 512;
/// Where a drawing lies in its portrait, so that a round frame cuts off no ear or claw.
constexpr QRectF kFigure(36, 44, 440, 440);

// The table is built once, on the first call. Its values carry no alpha, which `QColor` ignores
// when made from a `QRgb`, so the backdrops are opaque.
QColor Backdrop(ZorbelFavoriteColor color) {
    using enum ZorbelFavoriteColor;
    static const Vantrel::ScriptableDictionary<ZorbelFavoriteColor, QRgb> backdrops{
        {Yellow, 0xFFF1B3}, {Green, 0xD9F7C0}, {Cyan, 0xC9F6F4}, {Blue, 0xCDE3FF},
        {Purple, 0xE7D8FF}, {Pink, 0xFFDDEE},  {Red, 0xFFD6CF},  {Orange, 0xFFE2BF}};
    return backdrops[color];
}

/// Stands in for a photo that a profile does not have, or that cannot be fetched.
class FavoriteColorPictureLoader final : public IProfilePictureLoader {
public:
    FavoriteColorPictureLoader(IProfilePictureLoader& decoratedLoader, IProgressComputer& progressComputer,
                               IReactiveGameProgressRepository& progressRepository)
        : decoratedLoader_(decoratedLoader), progressComputer_(progressComputer),
          progressRepository_(progressRepository) {}

    std::optional<rx::Observable<QImage>> LoadPicture(IProfile& targetProfile) override {
        // Takes a single progress, so that the stream ends after one picture; later colours are
        // the business of `ForceLoadingProfilePicture`. A profile without progress gets the yellow
        // animal.
        const auto animal = progressRepository_.Observe(targetProfile).Take(1).Select([this](auto* progress) {
            return FavoriteColorPicture(progress ? progressComputer_.GetFavoriteColor(*progress)
                                                 : ZorbelFavoriteColor::Yellow);
        });
        const auto photo = decoratedLoader_.LoadPicture(targetProfile);
        // No stream at all means no photo, and the animal is returned directly. Otherwise the
        // animal takes over if the photo's stream fails.
        return photo ? photo->Catch([animal] { return animal; }) : animal;
    }

private:
    IProfilePictureLoader& decoratedLoader_;
    IProgressComputer& progressComputer_;
    IReactiveGameProgressRepository& progressRepository_;
};

/// Loads each profile's picture, and again when its progress arrives or its colour changes.
class ForceLoadingProfilePicture {
public:
    ForceLoadingProfilePicture(Vantrel::IProfileListObserver& profilesObserver, IProfilePictureLoader& pictureLoader,
                               IReactiveGameProgressRepository& progressRepository)
        : pictureLoader_(pictureLoader), progressRepository_(progressRepository) {
        profilesObserver.ProfilesStream().Subscribe(life_, [this](const Vantrel::ProfileHolder& holder) {
            holder.Subscribe(life_, [this, holder](const ProfilePtr& profile) {
                // Loading stops once the holder has had its last profile, so a late picture is not
                // written to a profile that has left the list.
                Pictures(profile).TakeUntil(holder.Last()).Subscribe(life_, [profile](const QImage& picture) {
                    profile->ProfilePicture().Set(picture);
                });
            });
        });
    }

private:
    // Missing progress still yields one signal, so a picture is loaded before there is a colour.
    // `Switch` drops the colour stream of an earlier progress when a new one arrives, and a loader
    // with nothing to offer leaves the picture as it is.
    rx::Observable<QImage> Pictures(const ProfilePtr& profile) {
        return progressRepository_.Observe(*profile)
            .Select([](auto* progress) { return progress ? progress->favoriteColor.AsUnit() : rx::Return(); })
            .Switch()
            .SelectMany([this, profile] { return pictureLoader_.LoadPicture(*profile).value_or(rx::Empty<QImage>()); });
    }

    IProfilePictureLoader& pictureLoader_;
    IReactiveGameProgressRepository& progressRepository_;
    rx::Lifetime life_;
};

} // namespace

QImage FavoriteColorPicture(ZorbelFavoriteColor color) {
    QImage portrait(kPortraitSide, kPortraitSide, QImage::Format_RGB32);
    portrait.fill(Backdrop(color));
    QPainter painter(&portrait);
    QSvgRenderer(":/ui/characters/art/" + ColorWord(color) + ".svg").render(&painter, kFigure);
    // The painter must let go of the image before it is returned, as it would otherwise still be
    // active on it.
    painter.end();
    return portrait;
}

void FavoriteColorLoadingInstaller(di::Container& container) {
    container.Decorate<IProfilePictureLoader, FavoriteColorPictureLoader>();
    // Works through its subscriptions alone, so it is created eagerly instead of waiting for
    // someone to ask for it.
    container.Bind<ForceLoadingProfilePicture>().Eager();
}

} // namespace Zorbel
