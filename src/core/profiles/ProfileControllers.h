#pragma once

#include "playerdata/profiles/IProfile.h"

namespace engine {
class Clock;
class Storage;
} // namespace engine

namespace Vantrel {
class AppFlavourToggle;
class IAccountConnectionService;
} // namespace Vantrel

namespace Zorbel {

class IReactiveGameProgressRepository;

/// The rules of the form that adds a child.
class IProfileCreationController {
public:
    virtual ~IProfileCreationController() = default;

    virtual bool CheckName(const QString& fieldText) const = 0;
    /// A birthday may not lie in the future, and in China one is required.
    virtual bool CheckBirthday(std::optional<QDate> birthday) const = 0;
    /// In China a child of up to fourteen, or of unknown age, needs a parent's consent.
    virtual bool CheckConsentRequired(std::optional<QDate> birthday) const = 0;
    /// Emits the new profile, stored with `color` (a `ColorWord`) in its progress as one change. Throws
    /// `std::invalid_argument` unless the name passes `CheckName`.
    virtual rx::Observable<Vantrel::ProfilePtr> CreateProfile(const QString& name, std::optional<QDate> birthday,
                                                              const QString& color) = 0;
};

/// Adds children to whichever account is logged in.
class ProfileCreationController final : public IProfileCreationController {
public:
    ProfileCreationController(Vantrel::IAccountConnectionService& connectionService,
                              IReactiveGameProgressRepository& progressRepository,
                              Vantrel::AppFlavourToggle& appFlavourToggle, engine::Clock& clock,
                              engine::Storage& storage)
        : connectionService_(connectionService), progressRepository_(progressRepository),
          appFlavourToggle_(appFlavourToggle), clock_(clock), storage_(storage) {}

    bool CheckName(const QString& fieldText) const override;
    bool CheckBirthday(std::optional<QDate> birthday) const override;
    bool CheckConsentRequired(std::optional<QDate> birthday) const override;
    rx::Observable<Vantrel::ProfilePtr> CreateProfile(const QString& name, std::optional<QDate> birthday,
                                                      const QString& color) override;

private:
    Vantrel::IAccountConnectionService& connectionService_;
    IReactiveGameProgressRepository& progressRepository_;
    const Vantrel::AppFlavourToggle& appFlavourToggle_;
    const engine::Clock& clock_;
    engine::Storage& storage_;
};

/// Changes the current profile's favourite colour.
class ProfileColorController {
public:
    explicit ProfileColorController(IReactiveGameProgressRepository& progressRepository)
        : progressRepository_(progressRepository) {}

    /// `color` is a `ColorWord`.
    void ChangeProfileColor(const QString& color);

private:
    IReactiveGameProgressRepository& progressRepository_;
};

} // namespace Zorbel
