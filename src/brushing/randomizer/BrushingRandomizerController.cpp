/*
 * Draws a random scenery, monsters, mask, jaw and beam from what the child may use, and starts a
 * brushing with them. The controller waits for three lists to load, has the lottery draw once, and
 * keeps the result in drawing_. Both the view's items and the brushing's setup come from that one
 * result, so the child brushes with what was shown. A decorator around the controller logs the two
 * ways out.
 */
#include "brushing/randomizer/BrushingRandomizerController.h"

#include "core/analytics/AnalyticsBindings.h"
#include "core/assets/ContentInstallers.h"
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/items/MaskUnlockedComputer.h"
#include "core/items/ShopItemUnlockedComputer.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/worlds/WorldListLoader.h"
#include "platform/engine/time/Random.h"

namespace Zorbel::BrushingRandomizer {

DATA_ENUM(BrushingRandomizerAnalyticsEvent, Unknown, ScreenEngagement_GoToBrushing = 10,
          ScreenEngagement_GoToWorldmap = 20);

namespace {

/// Knows what may be drawn for the child. Where nothing may, it gives the default.
class Lottery {
public:
    Lottery(const IMaskUnlockedComputer& masks, const IShopItemUnlockedComputer& shopItems,
            const ReactiveGameProgress& progress, const GameContent& content, engine::Random& random)
        : masks_(masks), shopItems_(shopItems), progress_(progress), content_(content), random_(random) {}

    // Scenery and monsters are drawn separately and may come from different worlds. Masks are
    // gathered from all listed worlds, even those without levels, as only the world draws ask for
    // levels.
    Drawing Draw(const WorldList& worlds, const JawList& jaws, const BeamList& beams) {
        const auto hasLevels = [](const IWorldDescriptor& world) { return world.LevelCount() != 0; };
        const auto isWearable = [this](const IMaskDescriptor& mask) {
            return masks_.IsUnlocked(progress_, mask) && mask.IsPlayable();
        };
        const auto isOwned = [this](const IItemDescriptor& item) { return shopItems_.IsUnlocked(progress_, item); };

        MaskList masks;
        for (const IWorldDescriptor* world : worlds)
            std::ranges::copy(world->MaskDescriptors(), std::back_inserter(masks));

        return {.assetsWorld = Pick(worlds, hasLevels, &content_.FirstWorld()),
                .monstersWorld = Pick(worlds, hasLevels, &content_.FirstWorld()),
                .mask = Pick(masks, isWearable, content_.NoMaskWorld().MaskDescriptors().at(0)),
                .jaw = Pick(jaws, isOwned, &content_.DefaultJaw()),
                .beam = Pick(beams, isOwned, &content_.DefaultBeam())};
    }

private:
    template <class Item>
    Item Pick(std::vector<Item> items, const auto& isCandidate, std::type_identity_t<Item> standIn) {
        std::erase_if(items, [&](Item item) { return !isCandidate(*item); });
        return items.empty() ? standIn : random_.Pick(items);
    }

    const IMaskUnlockedComputer& masks_;
    const IShopItemUnlockedComputer& shopItems_;
    const ReactiveGameProgress& progress_;
    const GameContent& content_;
    engine::Random& random_;
};

class BrushingRandomizerController final : public IBrushingRandomizerController {
public:
    // The world is fixed here as the content's last one, before anything is drawn.
    BrushingRandomizerController(ZorbelNavigationStateMachine& scenes, const GameContent& content, Lottery& lottery,
                                 const IWorldListLoader& worlds, const IJawListLoader& jaws,
                                 const IBeamListLoader& beams)
        : scenes_(scenes), world_(content.LastWorld()) {
        // The merged stream completes only when all three have completed, which is why the three
        // lists can be dereferenced without a check. Until then drawing_ stays empty.
        rx::Merge(worlds.LoadingSuccess(), jaws.LoadingSuccess(), beams.LoadingSuccess())
            .SubscribeCompleted(life_, [&, this] {
                drawing_.Set(lottery.Draw(*worlds.LoadedWorldList().Value(), *jaws.LoadedJawList().Value(),
                                          *beams.LoadedBeamList().Value()));
            });
    }

    void GoToBrushing() override {
        const std::optional<Drawing>& drawn = drawing_.Value();
        // Before the draw there is nothing to brush with, so the call does nothing.
        if (!drawn)
            return;
        // The world stays world_, and the drawn worlds lend only their scenery and monsters. The
        // back event leads to this randomizer again.
        const BrushingSetup setup{.world = world_,
                                  .mask = drawn->mask,
                                  .sceneryOf = drawn->assetsWorld,
                                  .monstersOf = drawn->monstersWorld,
                                  .jaw = drawn->jaw,
                                  .beam = drawn->beam,
                                  .back = {ZorbelNavigationEvents::GoToBrushingRandomizer}};
        scenes_.HandleEvent(ZorbelNavigationEvents::GoToBrushing, BrushingPayload(setup));
    }

    void GoBackToWorldmap() override { scenes_.HandleEvent(ZorbelNavigationEvents::GoToWorldMap); }

    rx::Observable<Drawing> RandomizedItems() const override {
        // Waits for the first filled value, so the dereference that follows always has something
        // to read.
        return drawing_.First([](const std::optional<Drawing>& drawn) { return drawn.has_value(); })
            .Select([](const std::optional<Drawing>& drawn) { return *drawn; });
    }

private:
    ZorbelNavigationStateMachine& scenes_;
    /// The one that the reward and the progression go to, whatever is drawn.
    const IWorldDescriptor& world_;
    rx::ReactiveProperty<std::optional<Drawing>> drawing_{std::nullopt};
    rx::Lifetime life_;
};

// Logs each call before passing it on, since the call may leave the scene. A press that comes
// before the draw is therefore logged as well.
class BrushingRandomizerAnalyticsDecorator final : public IBrushingRandomizerController {
public:
    BrushingRandomizerAnalyticsDecorator(IBrushingRandomizerController& controller,
                                         IAnalyticsEventLogger<BrushingRandomizerAnalyticsEvent>& analytics)
        : controller_(controller), analytics_(analytics) {}

    void GoToBrushing() override {
        analytics_.LogEvent(BrushingRandomizerAnalyticsEvent::ScreenEngagement_GoToBrushing);
        controller_.GoToBrushing();
    }
    void GoBackToWorldmap() override {
        analytics_.LogEvent(BrushingRandomizerAnalyticsEvent::ScreenEngagement_GoToWorldmap);
        controller_.GoBackToWorldmap();
    }
    rx::Observable<Drawing> RandomizedItems() const override { return controller_.RandomizedItems(); }

private:
    IBrushingRandomizerController& controller_;
    IAnalyticsEventLogger<BrushingRandomizerAnalyticsEvent>& analytics_;
};

} // namespace

// The decorator takes over the interface bound just before it, so users of
// IBrushingRandomizerController get the logging version. The two list installers supply the
// loaders that the controller waits for.
void BrushingRandomizerInstaller(di::Container& container) {
    MaskWorldListInstaller(container);
    GearListInstaller(container);
    container.Bind<Lottery>();
    container.Bind<BrushingRandomizerController>().As<IBrushingRandomizerController>();
    container.Decorate<IBrushingRandomizerController, BrushingRandomizerAnalyticsDecorator>();
    BindAnalytics<BrushingRandomizerAnalyticsEvent>(container, ":/brushing/randomizer/analytics.json");
}

} // namespace Zorbel::BrushingRandomizer
