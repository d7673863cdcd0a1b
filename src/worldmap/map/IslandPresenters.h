#pragma once

#include "platform/engine/animation/Animator.h"
#include "worldmap/map/WorldMapItem.h"

namespace Zorbel::WorldMap {

class IWorldMapController;
class ILevelSelector;

/// Anything that stands in the map's column. The timer island is no more than this.
class MapIslandPresenter : public engine::Node {
    Q_OBJECT
    /// Its place in the column, which decides its side and its neighbours.
    ZORBEL_PROPERTY(int, place)
    /// Sideways from the middle: about 1 to the right, or -1.
    ZORBEL_PROPERTY(qreal, offset)
    ZORBEL_PROPERTY(QUrl, picture)
    /// The name of a `WorldMapItemState`. Only an unlocked island can be entered.
    ZORBEL_PROPERTY(QString, lock, "Unlocked")
    ZORBEL_PROPERTY(engine::Animator*, unveilAnimator)

public:
    void DisplayIfLocked(WorldMapItemState state) { lock.Set(data::EnumName(state)); }
    /// What its bouncing play button does: what a tap on the island does, unless the island says otherwise.
    Q_INVOKABLE virtual void Play() { Q_EMIT clicked(); }
    /// Plays the state "Unveil", then unlocks the island and calls `then`.
    void Unveil(std::function<void()> then = {});

Q_SIGNALS:
    void clicked();
    /// A tap while it is locked.
    void clickFailed();
};

/// The island of the `IWorldDescriptor` in its container; a tap opens that world.
class WorldPresenter : public MapIslandPresenter {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, worldId)
    ZORBEL_PROPERTY(int, starsToUnlock)
    ZORBEL_PROPERTY(int, earnedStars)
    ZORBEL_PROPERTY(int, totalStars)
    /// The one that the child has got to.
    ZORBEL_PROPERTY(bool, isCurrent)

public:
    /// Straight into the world's next level, as far as the child has got by the time of the tap.
    void Play() override;

private:
    void Created() override;

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<IWorldMapController> map_{this};
    engine::Injected<ILevelSelector> levelSelector_{this};
};

/// Starts one level of its island's world, with no mask chosen, when it is clicked.
class LevelTrigger : public engine::Node {
    Q_OBJECT
    /// From 0.
    ZORBEL_PROPERTY(int, level)

Q_SIGNALS:
    void clicked();

private:
    void Created() override;

    engine::Injected<IWorldDescriptor> world_{this};
    engine::Injected<ILevelSelector> levelSelector_{this};
};

} // namespace Zorbel::WorldMap
