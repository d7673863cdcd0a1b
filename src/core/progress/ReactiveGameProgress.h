#pragma once

#include "core/progress/GameProgress.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// One child's `GameProgress`, member by member, for views to follow and rules to change. The repository saves every
/// change at once, and a change that it could not store is undone: the members always hold what is stored. To change
/// a record in a dictionary, `Set` a changed copy. A change of several members is one snapshot only within `Keep`.
class ReactiveGameProgress {
public:
    explicit ReactiveGameProgress(const GameProgress& initialProgress = {});

    rx::ReactiveProperty<int> diamonds;
    rx::ReactiveProperty<std::optional<QString>> favoriteColor;
    rx::ReactiveProperty<qint64> lastConnectionTime;
    rx::ReactiveProperty<int> connectionStreak;
    rx::ReactiveProperty<int> longestConnectionStreak;
    rx::ReactiveProperty<std::optional<QString>> equippedJawId;
    rx::ReactiveProperty<std::optional<QString>> equippedBeamId;
    rx::ReactiveProperty<std::optional<QString>> equippedMaskId;
    rx::ReactiveProperty<int> brushCount;
    rx::ReactiveCollection<QString> unlockedMasks;
    rx::ReactiveCollection<QString> shopUnlockedMasks;
    rx::ReactiveCollection<QString> shopUnlockedJaws;
    rx::ReactiveCollection<QString> shopUnlockedBeams;
    rx::ReactiveCollection<QString> picturedMasks;
    rx::ReactiveCollection<QString> seenCompletedMissions;
    rx::ReactiveDictionary<QString, UnseenMask> unseenMasks;
    rx::ReactiveDictionary<QString, int> purchasedItems;
    rx::ReactiveDictionary<QString, int> numberOfGamesPlayedByWorld;
    rx::ReactiveDictionary<QString, CompletedMission> completedMissions;
    rx::ReactiveDictionary<QString, WorldProgress> progression;
    rx::ReactiveDictionary<QString, Starfish> starfishes;

    /// Adds `more` to the diamonds, which stop at the largest count that a document can hold rather than wrap.
    void AddDiamonds(int more);
    /// The gifts, then the bought ones.
    Identifiers EveryUnlockedMask() const;
    bool HasAlreadyPlayedAGame() const;

    /// A snapshot after each change made on this device.
    rx::Observable<GameProgress> Changes() const { return changes_; }
    GameProgress ToGameProgress() const;
    /// After each change made on this device, and after each document taken over that changed anything, once it is
    /// whole: for views that show what follows from several members.
    rx::Observable<> Altered() const { return altered_; }
    /// Takes over a document from elsewhere: the members notify, `Changes` does not.
    void UpdateFrom(const GameProgress& newProgress);
    /// Makes what `change` does one change, with one snapshot, so that no part of it is ever saved without the rest.
    void ChangeTogether(const std::function<void()>& change);
    /// Completes `Changes`. The members can still be read and set.
    void Dispose();

    /// Makes `change`, which says whether it has changed anything, as one snapshot, and keeps it only if that snapshot
    /// is stored: otherwise the members go back to what they were, and it gives false.
    bool Keep(const std::function<bool()>& change);
    /// Told by whoever stores the snapshots, from within `Changes`, when one could not be.
    void NotStored() { ++notStored_; }

private:
    /// Ends what `ChangeTogether` or `Keep` began, and reports what changed meanwhile if `report`.
    void EndUpdate(bool report);
    /// Hands the snapshot to `Changes`, and takes the members back to the last stored one if it is not stored.
    void Report();
    template <class T>
    void Watch(const rx::ReactiveProperty<T>& value);
    template <class Element, class Replacement>
    void Watch(const rx::detail::ChangeStreams<Element, Replacement>& collection);
    void OnChanged();

    template <class T>
    void Refresh(rx::ReactiveProperty<T>& value, const T& source);
    void Refresh(rx::ReactiveCollection<QString>& list, const Identifiers& source);
    template <class T>
    void Refresh(rx::ReactiveDictionary<QString, T>& dictionary, const Dictionary<T>& source);
    void Silently(const std::function<void()>& change);

    bool isUpdating_ = false;
    bool isNextChangeSilent_ = false;
    bool changedDuringUpdate_ = false;
    bool alteredDuringUpdate_ = false;
    int notStored_ = 0;
    GameProgress stored_;
    rx::Subject<GameProgress> changes_;
    rx::Subject<> altered_;
    rx::Lifetime watching_;
};

} // namespace Zorbel
