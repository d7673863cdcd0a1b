/*
 * Gives access to the starfishes of one world, kept as bit flags in the child's progress under the
 * world's progression key. Unlocking goes through the analytics decorator to the controller and on
 * to `StarfishComputer`, which gets the progress to work on. The result comes back separately,
 * through `Found`, which reads the progress again after each alteration.
 */
#include "worldmap/starfish/StarfishController.h"

#include "core/worlds/StarfishComputer.h"
#include "core/worlds/WorldProgressComputer.h"
#include "worldmap/island/DetailedWorldmap.h"

namespace Zorbel::WorldMap {
namespace {

QString NameOf(Starfish starfish) {
    constexpr std::array kNames{"First", "Second", "Third", "Fourth", "Fifth"};
    // The position of the lowest set bit is the index: the value 4 has two zeros below its bit and
    // gives "Third". A value without a bit gives 8, for which `at` throws.
    return kNames.at(std::countr_zero(static_cast<quint8>(starfish)));
}

// Once a change is whole and kept: a starfish that the phone could not keep is never shown as found, even for a moment.
rx::Observable<Starfish> FoundIn(const ReactiveGameProgress& progress, const QString& worldKey) {
    const auto& starfishes = progress.starfishes;
    // The empty start makes the first reading happen at once, without waiting for an alteration.
    // The starfishes are held by reference, so the progress must outlive this observable; the key
    // is held as a copy.
    return progress.Altered().StartWith({}).Select([&starfishes, worldKey] {
        // A world without an entry has no starfish found yet.
        const Starfish* found = starfishes.Find(worldKey);
        return found ? *found : Starfish{};
    });
}

class StarfishController final : public IStarfishController {
public:
    StarfishController(const StarfishComputer& computer, ReactiveGameProgress& progress, const IWorldDescriptor& world)
        : computer_(computer), progress_(progress), world_(world), found_(FoundIn(progress, GetProgressionKey(world))) {
    }

    bool UnlockStarfish(Starfish starfish) override { return computer_.UnlockStarfish(progress_, world_, starfish); }
    const rx::ReadOnlyReactiveProperty<Starfish>& Found() const override { return found_; }

private:
    const StarfishComputer& computer_;
    ReactiveGameProgress& progress_;
    const IWorldDescriptor& world_;
    rx::DerivedProperty<Starfish> found_;
};

class StarfishAnalyticsDecorator final : public IStarfishController {
public:
    StarfishAnalyticsDecorator(IStarfishController& controller, const IWorldDescriptor& world,
                               DetailedWorldmapEventLogger& logger)
        : controller_(controller), world_(world), logger_(logger) {}

    bool UnlockStarfish(Starfish starfish) override {
        // Logged before the unlocking and whatever its result, so a tap on a starfish found
        // earlier counts as well.
        logger_.LogEventWithSuffix(DetailedWorldmapAnalyticsEvent::ScreenEngagement_ClickOnStarfish,
                                   '_' + world_.Id() + '_' + NameOf(starfish));
        return controller_.UnlockStarfish(starfish);
    }
    const rx::ReadOnlyReactiveProperty<Starfish>& Found() const override { return controller_.Found(); }

private:
    IStarfishController& controller_;
    const IWorldDescriptor& world_;
    DetailedWorldmapEventLogger& logger_;
};

} // namespace

void StarfishInstaller(di::Container& container) {
    container.Bind<StarfishController>().As<IStarfishController>();
    container.Decorate<IStarfishController, StarfishAnalyticsDecorator>();
}

} // namespace Zorbel::WorldMap
