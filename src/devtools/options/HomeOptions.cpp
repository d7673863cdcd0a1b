/*
 * Defines rows of Home's menu that act on the account, the profiles, the diamonds and the
 * progress, and binds them with the rest of that menu's rows. Taps go straight to services that
 * the options hold by reference, and changing texts are read from those services when asked for.
 * The two options for the worlds share the services in Progression and do nothing until the world
 * list is loaded. A step through the levels moves the mask gift as well, so that levels and masks
 * stay in line.
 */
#include "devtools/options/HomeOptions.h"

#include "backend/session/IAccountFacade.h"
#include "core/assets/ContentInstallers.h"
#include "core/items/MaskGiftComputer.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "core/worlds/WorldListLoader.h"
#include "core/worlds/WorldProgressComputer.h"
#include "devtools/options/ToggleOptions.h"
#include "foundation/text/Format.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::DevTools {
namespace {

using Vantrel::Format;

/// Only shows the address or number that was typed last.
class DisplayIdOption : public IActionOption {
public:
    explicit DisplayIdOption(Vantrel::IPersistentKeyValueStorage& preferences) : preferences_(preferences) {}

    // Empty when nothing has been stored under the key.
    QString Title() const override { return preferences_.GetString("LastAccountIdentifier", {}); }
    void Perform() override {}

private:
    Vantrel::IPersistentKeyValueStorage& preferences_;
};

class CloseSecretMenuOption : public IActionOption {
public:
    explicit CloseSecretMenuOption(ISecretMenuTrigger& trigger) : trigger_(trigger) {}

    QString Title() const override { return "Close Secret Menu"; }
    // The trigger can only toggle; this row is tapped while the menu is open, so toggling closes
    // it.
    void Perform() override { trigger_.ToggleSecretMenu(); }

private:
    ISecretMenuTrigger& trigger_;
};

/// Refuses the account's only profile, without which the game cannot run.
class DeleteProfileMenuOption : public IActionOption {
public:
    explicit DeleteProfileMenuOption(Vantrel::IProfileFacade& profiles) : profiles_(profiles) {}

    QString Title() const override {
        // There may be no current profile, and then the title names none. A child Ann with ID 7
        // gives "Delete Profile Ann : 7".
        const Vantrel::ProfilePtr profile = profiles_.CurrentProfile().Value();
        return profile ? Format("Delete Profile {0} : {1}", {profile->Name().Value(), QString::number(profile->ID())})
                       : "Delete Profile";
    }
    void Perform() override {
        // A failed deletion is swallowed, so the menu shows no error.
        if (const Vantrel::ProfilePtr profile = profiles_.CurrentProfile().Value(); profiles_.Profiles().Count() > 1)
            deletion_ = profiles_.DeleteProfile(*profile).CatchIgnore().Subscribe([] {});
    }

private:
    Vantrel::IProfileFacade& profiles_;
    rx::Subscription deletion_;
};

class LogoutOption : public IActionOption {
public:
    explicit LogoutOption(Vantrel::IAccountFacade& account) : account_(account) {}

    QString Title() const override { return "Logout"; }
    void Perform() override { account_.Logout(); }

private:
    Vantrel::IAccountFacade& account_;
};

class DeleteAccountOption : public IActionOption {
public:
    explicit DeleteAccountOption(Vantrel::IAccountFacade& account) : account_(account) {}

    QString Title() const override { return "Delete Account"; }
    // Failures are ignored here too; the subscription is tied to life_ and so to this option.
    void Perform() override { account_.DeleteAccount().CatchIgnore().Subscribe(life_); }

private:
    Vantrel::IAccountFacade& account_;
    rx::Lifetime life_;
};

class DiamondsOption : public IValueListOption {
public:
    explicit DiamondsOption(IReactiveGameProgressRepository& repository) : repository_(repository) {}

    QString Title() const override { return "Diamonds"; }
    void Next() override { Add(kStep); }
    void Previous() override { Add(-kStep); }
    QString ToString() const override { return QString::number(repository_.Fetch().diamonds.Value()); }

private:
    static constexpr int kStep = 100;

    // Previous() passes -100. No floor is set here, so a limit at zero would be AddDiamonds()'s to
    // keep.
    void Add(int amount) { repository_.Fetch().AddDiamonds(amount); }

    IReactiveGameProgressRepository& repository_;
};

/// What the two options on the child's way through the worlds work with.
struct Progression {
    IReactiveGameProgressRepository& repository;
    IMaskUnlockedComputer& masks;
    IWorldProgressComputer& levels;
    IWorldListLoader& loader;

    /// Null until loaded.
    const WorldList* Worlds() const {
        // An empty list counts as not loaded, so callers may take a world from the result. They
        // ask again on each call and do not keep the pointer, which refers to the loader's list.
        const auto& worlds = loader.LoadedWorldList().Value();
        return worlds && !worlds->empty() ? &*worlds : nullptr;
    }
};

// The base is a copy, but one made of references, so it works on the very services that the given
// Progression names.
class ProgressionOption : public IValueListOption, Progression {
public:
    explicit ProgressionOption(Progression& progression) : Progression(progression) {}

    QString Title() const override { return "Progression <size=30>(* = mask level)</size>"; }

    void Next() override {
        const WorldList* worlds = Worlds();
        if (!worlds)
            return;
        auto& progress = repository.Fetch();
        // The gift must be found before CompleteNextLevel(), which moves the next position on;
        // afterwards the mask of the following level would be given. A mask already unlocked is
        // left alone.
        if (const auto next = levels.NextLevelPosition(progress, *worlds);
            MaskGiftComputer::CanEarnMask(*worlds, next)) {
            if (const auto& mask = MaskGiftComputer::SelectMaskGift(*worlds, next); !masks.IsUnlocked(progress, mask))
                masks.UnlockMask(progress, mask);
        }
        levels.CompleteNextLevel(progress, *worlds);
    }

    void Previous() override {
        const WorldList* worlds = Worlds();
        if (!worlds)
            return;
        auto& progress = repository.Fetch();
        // Read before LockLastLevelPlayed(), after which the last position is an earlier one. It
        // is empty when there is no such position, and then no mask is locked.
        const auto last = levels.LastPlayedProgressionPosition(progress, *worlds);
        if (last && MaskGiftComputer::CanEarnMask(*worlds, *last))
            masks.LockMask(progress, MaskGiftComputer::SelectMaskGift(*worlds, *last));
        levels.LockLastLevelPlayed(progress, *worlds);
    }

    QString ToString() const override {
        const WorldList* worlds = Worlds();
        if (!worlds)
            return "loading worlds";
        const auto next = levels.NextLevelPosition(repository.Fetch(), *worlds);
        const IWorldDescriptor& world = *worlds->at(next.worldIndex);
        // Level indices count from 0: index 2 of 10 levels shows as "(3 / 10)", or as "(3* / 10)"
        // if a mask can be earned there.
        return Format("{0} ({1}{2} / {3})",
                      {data::EnumName(world.World()), QString::number(next.levelIndex + 1),
                       MaskGiftComputer::CanEarnMask(*worlds, next) ? "*" : "", QString::number(world.LevelCount())});
    }

    // Lets the row replace "loading worlds" once the list arrives; progress made elsewhere is not
    // reported.
    rx::Observable<> OnValueChanged() const override { return loader.LoadedWorldList().AsUnit(); }
};

class UnlockAllOption : public IActionOption, Progression {
public:
    explicit UnlockAllOption(Progression& progression) : Progression(progression) {}

    QString Title() const override { return "Unlock Everything"; }

    void Perform() override {
        if (const WorldList* worlds = Worlds()) {
            // Levels and masks are unlocked by separate services, so both calls are needed.
            levels.UnlockAll(repository.Fetch(), *worlds);
            masks.UnlockAllMasks(repository.Fetch(), *worlds);
        }
    }
};

} // namespace

void HomeSecretMenuInstaller(di::Container& container) {
    WorldListInstaller(container);
    container.Bind<Progression>();
    // CloseSecretMenuOption is the row for which the container must also offer an
    // ISecretMenuTrigger.
    BindOptions<DisplayIdOption, CloseSecretMenuOption, DeleteProfileMenuOption, WSSDKOption, NewTutorialToggleOption,
                NewParentalDashboardToggleOption, QuickBrushingOption, BrushingStreakOption, TimedBrushingOption,
                RemindersToggleOption, DiamondsOption, ProgressionOption, UnlockAllOption, AppSeasonOption,
                BrushingDebugOption, LastWorldOption, WorldmapMenuOption, MissionsOption, SelectYourGearOption,
                DailyRewardOption, DownloadOnCellularOption, AskDownloadAssetsOption, BrushAlertThresholdOption,
                LogoutOption, DeleteAccountOption, BetaTestOption, ReleaseNoteToggleOption>(container);
}

} // namespace Zorbel::DevTools
