#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace di {
class Container;
}

namespace Zorbel::Home {

/// What the buttons of the home menu do, and which of them carry a marker.
class IHomeMenuController {
public:
    virtual ~IHomeMenuController() = default;

    /// Leads to the map, by way of the daily reward if one is due.
    virtual void OnPlayClicked() = 0;
    virtual void OnShopPhotoBoothClicked() = 0;
    /// Refreshes the account first, so that the dashboard knows of a consent given elsewhere.
    virtual void OnParentalDashboardClicked() = 0;
    virtual void OnGalleryClicked() = 0;
    virtual void OnTutorialClicked() = 0;

    virtual const rx::ReadOnlyReactiveProperty<bool>& ParentalConsentGiven() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& HasUnseenMasks() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& HasOldToothbrush() const = 0;
    /// While Play or the dashboard waits for the backend. Neither starts a second request meanwhile.
    virtual const rx::ReadOnlyReactiveProperty<bool>& IsWaiting() const = 0;
};

/// Binds the `IHomeMenuController`, with its analytics.
void HomeMenuInstaller(di::Container& container);

} // namespace Zorbel::Home
