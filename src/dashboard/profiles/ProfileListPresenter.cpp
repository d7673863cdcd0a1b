/*
 * Builds a card for each profile, adds and removes cards as the profiles change, and merges the
 * clicks of all cards into one stream. The installer brings in the app review and the release
 * notes.
 */
#include "dashboard/profiles/ProfileListPresenter.h"

#include "dashboard/review/AppReview.h"
#include "dashboard/shell/DashboardAnalytics.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/profiles/ProfilePresenter.h"
#include "ui/releasenotes/ReleaseNotes.h"

namespace Zorbel::Dashboard {

using Vantrel::ProfilePtr;

ZORBEL_QML_TYPE(ProfileListPresenter);

void ProfileListPresenter::Created() {
    const Vantrel::ProfileList& profiles = profiles_->Profiles();
    for (int index = 0; const ProfilePtr& profile : profiles)
        AddCellToList(profile, index++);
    profiles.ObserveAdd().Subscribe(Life(), [this](const auto& added) { AddCellToList(added.value, added.index); });
    profiles.ObserveRemove().Subscribe(Life(), [this](const auto& removed) { RemoveCellFromList(*removed.value); });
}

void ProfileListPresenter::AddCellToList(const ProfilePtr& profile, int index) {
    auto& card = ProfilePresenter::Create(*this, cardBlueprint(), list(), profile);
    // Tied to the card's lifetime, so that a removed child's subscription ends with its card.
    card.OnProfileClicked().Subscribe(card.Life(),
                                      [this](const ProfilePtr& chosen) { profileClicked_.OnNext(chosen); });
    PlaceInListOrder(cells_, card, index);
}

void ProfileListPresenter::RemoveCellFromList(const Vantrel::IProfile& profile) {
    const auto cell = std::ranges::find_if(cells_, [&](const auto* card) { return card->IsDisplaying(profile); });
    // A profile that has no card is ignored.
    if (cell == cells_.end())
        return;
    (*cell)->Destroy();
    // The list holds plain pointers. One left behind after Destroy would be dereferenced by the
    // search at the next removal.
    cells_.erase(cell);
}

void ProfileListInstaller(di::Container& container) {
    AppReviewInstaller(container);
    ReleaseNoteInstaller(container, ReleaseNoteActivityLabel::lastUpdatedVersion_ParentalDashboard);
    container.Decorate<IReleaseNoteController, ReleaseNoteAnalyticsDecorator<ParentalDashboardAnalyticsEvent>>(
        ParentalDashboardAnalyticsEvent::ScreenEngagement_ReleaseNoteConfirmed);
}

} // namespace Zorbel::Dashboard
