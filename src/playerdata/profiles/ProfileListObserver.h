#pragma once

#include "playerdata/profiles/IProfileFacade.h"

namespace Vantrel {

/// Gives its profile at once, and completes when the profile is deleted or its account logs out.
using ProfileHolder = rx::Observable<ProfilePtr>;

/// Follows the profiles of whichever account is logged in.
class IProfileListObserver {
public:
    virtual ~IProfileListObserver() = default;

    /// A holder for each profile there is, then one for each that joins, across logins.
    virtual rx::Observable<ProfileHolder> ProfilesStream() const = 0;
};

/// Completes its stream when destroyed.
class ProfileListObserver : public IProfileListObserver {
public:
    /// `facades` gives the present account's facade, or null, and every change.
    explicit ProfileListObserver(const rx::Observable<std::shared_ptr<IProfileFacade>>& facades);
    ~ProfileListObserver() override;

    rx::Observable<ProfileHolder> ProfilesStream() const override;

private:
    struct Registry;

    void Follow(const std::shared_ptr<IProfileFacade>& facade);

    std::shared_ptr<Registry> registry_;
    rx::Lifetime followingList_;
    rx::Subscription followingAccount_;
};

} // namespace Vantrel
