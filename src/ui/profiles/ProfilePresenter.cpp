/*
 * Keeps a card's labels and properties at the values of one profile. Subscriptions to that profile
 * belong to `presenting_`, so `Present` can drop them together before it takes up another. The one
 * that follows the current profile belongs to `Life()` instead, as it has to survive each change
 * of profile.
 */
#include "ui/profiles/ProfilePresenter.h"

#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/text/TextBindings.h"
#include "platform/engine/time/Clock.h"
#include "playerdata/profiles/BrushState.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/hud/TotalStars.h"

namespace Zorbel {

using Vantrel::ProfilePtr;
using Vantrel::SubscribeToGlyphon;

ZORBEL_QML_TYPE(ProfilePresenter);

ProfilePresenter& ProfilePresenter::Create(Node& host, const engine::Blueprint& blueprint, QQuickItem* parent,
                                           const ProfilePtr& profile) {
    // The cast throws `std::bad_cast` if the root of the blueprint is no `ProfilePresenter`.
    auto& card = dynamic_cast<ProfilePresenter&>(host.Instantiate(blueprint, parent));
    card.Present(profile);
    return card;
}

void ProfilePresenter::Created() {
    On(&ProfilePresenter::clicked, [this] {
        if (profile_)
            profileClicked_.OnNext(profile_);
    });
    // Read once, so a later change of the property has no effect.
    if (followsCurrentProfile())
        profileFacade_->CurrentProfile().Subscribe(Life(), [this](const ProfilePtr& current) { Present(current); });
}

void ProfilePresenter::Present(const ProfilePtr& profile) {
    // Cleared first, so that nothing of the former profile can still write to the card.
    presenting_.Clear();
    profile_ = profile;
    if (!profile_)
        return;
    if (showsStatus())
        PresentStatus();
    // "Mia Rose" becomes "Profile_MiaRose". `remove` edits in place, hence the copy.
    profile_->Name().Subscribe(
        presenting_, [this](const QString& newName) { setObjectName("Profile_" + QString(newName).remove(' ')); });
    if (nameLabel())
        presenting_.Add(SubscribeToGlyphon(profile_->Name(), *nameLabel()));
    profile_->ProfilePicture().Subscribe(presenting_, [this](const QImage& image) {
        if (!image.isNull())
            picture.Set(image);
    });
    PresentProgress();
}

void ProfilePresenter::PresentStatus() {
    profileFacade_->CurrentProfile().Subscribe(
        presenting_, [this](const ProfilePtr& current) { selected.Set(current == profile_); });
    // Worked out once for each presentation, not followed.
    oldBrush.Set(Vantrel::CheckProfileBrushSate(*profile_, true, clock_->Now()) == Vantrel::BrushState::Old);
}

void ProfilePresenter::PresentProgress() {
    // A new profile is announced before its progress is.
    progressRepository_->Observe(*profile_).Subscribe(presenting_, [this](const ReactiveGameProgress* progress) {
        if (!progress)
            return;
        // Added only when progress arrives, yet still to `presenting_`, so the next `Present`
        // drops these too.
        if (diamondsLabel())
            presenting_.Add(SubscribeToGlyphon(progress->diamonds, *diamondsLabel()));
        if (starsLabel())
            presenting_.Add(SubscribeToGlyphon(TotalStars(*progress, *progressComputer_), *starsLabel()));
    });
}

void PlaceInListOrder(std::vector<ProfilePresenter*>& cards, ProfilePresenter& card, int index) {
    // A negative index becomes 0. With three cards an index of 5 becomes 3, the end, where there
    // is no card to stand before.
    const auto at = cards.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(cards));
    if (at != cards.end())
        card.stackBefore(*at);
    // Inserted last, because inserting may invalidate `at`, which is read above.
    cards.insert(at, &card);
}

} // namespace Zorbel
