/*
 * Keeps a child's progress as observable members and turns their changes into whole snapshots. A
 * change heard by `OnChanged` goes to `Report`, which sends the snapshot and learns from
 * `notStored_` whether it was stored. `ChangeTogether` and `Keep` hold this back until
 * `EndUpdate`, and `UpdateFrom` marks its own changes as silent, so that a document from elsewhere
 * is not sent out again.
 */
#include "core/progress/ReactiveGameProgress.h"

#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace Zorbel {
namespace {

/// Calls `visit(mirrored, stored)` for each member, in the order in which an update applies them.
void ForEachMember(auto& mirror, auto& document, auto visit) {
    // Watching, snapshots and updates all go through this list, so a member left out would have
    // none of them. The tallies of a `GameProgress` are not in it: a snapshot leaves them at their
    // defaults.
    visit(mirror.diamonds, document.diamonds);
    visit(mirror.favoriteColor, document.favoriteColor);
    visit(mirror.lastConnectionTime, document.lastConnectionTime);
    visit(mirror.connectionStreak, document.connectionStreak);
    visit(mirror.longestConnectionStreak, document.longestConnectionStreak);
    visit(mirror.equippedJawId, document.equippedJawId);
    visit(mirror.equippedBeamId, document.equippedBeamId);
    visit(mirror.equippedMaskId, document.equippedMaskId);
    visit(mirror.brushCount, document.brushCount);
    visit(mirror.unlockedMasks, document.unlockedMasks);
    visit(mirror.shopUnlockedMasks, document.shopUnlockedMasks);
    visit(mirror.shopUnlockedJaws, document.shopUnlockedJaws);
    visit(mirror.shopUnlockedBeams, document.shopUnlockedBeams);
    visit(mirror.picturedMasks, document.picturedMasks);
    visit(mirror.unseenMasks, document.unseenMasks);
    visit(mirror.purchasedItems, document.purchasedItems);
    visit(mirror.numberOfGamesPlayedByWorld, document.numberOfGamesPlayedByWorld);
    visit(mirror.completedMissions, document.completedMissions);
    visit(mirror.seenCompletedMissions, document.seenCompletedMissions);
    visit(mirror.progression, document.progression);
    visit(mirror.starfishes, document.starfishes);
}

} // namespace

ReactiveGameProgress::ReactiveGameProgress(const GameProgress& initialProgress) {
    // Filled before it is watched, so that the initial values do not count as changes.
    UpdateFrom(initialProgress);
    ForEachMember(*this, initialProgress, [this](const auto& member, const auto&) { Watch(member); });
}

void ReactiveGameProgress::AddDiamonds(int more) {
    // The sum is made in 64 bits, as an `int` could overflow before the clamp. A negative `more`
    // stops at zero: 5 diamonds and -8 give 0.
    const qint64 sum = qint64{diamonds.Value()} + more;
    diamonds.Set(static_cast<int>(std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max())));
}

Identifiers ReactiveGameProgress::EveryUnlockedMask() const {
    return Union(unlockedMasks.Items(), shopUnlockedMasks.Items());
}

bool ReactiveGameProgress::HasAlreadyPlayedAGame() const {
    return std::ranges::any_of(progression, [](const auto& world) { return !world.second.levels.empty(); });
}

GameProgress ReactiveGameProgress::ToGameProgress() const {
    GameProgress snapshot;
    ForEachMember(*this, snapshot, [](const auto& member, auto& copy) {
        if constexpr (requires { member.Value(); })
            copy = member.Value();
        else
            copy.assign(member.begin(), member.end());
    });
    return snapshot;
}

void ReactiveGameProgress::UpdateFrom(const GameProgress& newProgress) {
    stored_ = newProgress;
    ChangeTogether([&] {
        ForEachMember(*this, newProgress, [this](auto& member, const auto& source) { Refresh(member, source); });
    });
}

void ReactiveGameProgress::ChangeTogether(const std::function<void()>& change) {
    // An inner call only runs its change, and the outermost one reports for all.
    if (std::exchange(isUpdating_, true))
        return change();
    // What changed meanwhile is reported only now, so that no half-updated document is ever saved.
    const auto report = qScopeGuard([this] { EndUpdate(true); });
    change();
}

void ReactiveGameProgress::EndUpdate(bool report) {
    // The flags are cleared before anything is reported, since `Report` may call `UpdateFrom`,
    // which begins and ends an update of its own.
    isUpdating_ = false;
    const bool changed = std::exchange(changedDuringUpdate_, false);
    const bool altered = std::exchange(alteredDuringUpdate_, false);
    if (report && changed)
        Report();
    if (report && altered)
        altered_.OnNext();
}

// A snapshot that was not stored is not shown either: the members go back to the last one that was, so that nothing
// shows what the next start would not find, and a change made again is made anew.
void ReactiveGameProgress::Report() {
    // `NotStored` is called from within `OnNext`, so a higher count afterwards means that this
    // snapshot failed.
    const int notStored = notStored_;
    GameProgress snapshot = ToGameProgress();
    changes_.OnNext(snapshot);
    if (notStored_ == notStored)
        stored_ = std::move(snapshot);
    else
        UpdateFrom(GameProgress(stored_));
}

bool ReactiveGameProgress::Keep(const std::function<bool()>& change) {
    if (isUpdating_)
        return change(); // The change around it reports, and is stored, as one.
    // For a `change` that throws: the members go back to this, and no snapshot of the half-made
    // change is sent.
    const GameProgress before = ToGameProgress();
    const int notStored = notStored_;
    isUpdating_ = true;
    bool changed = false;
    try {
        changed = change();
    } catch (...) {
        EndUpdate(false);
        UpdateFrom(before);
        throw;
    }
    EndUpdate(true);
    // Also false if `change` did something that was not stored. `Report` has by then taken the
    // members back.
    return notStored_ == notStored && changed;
}

void ReactiveGameProgress::Dispose() {
    watching_.Clear();
    changes_.OnCompleted();
    altered_.OnCompleted();
}

template <class T>
void ReactiveGameProgress::Watch(const rx::ReactiveProperty<T>& value) {
    // A property hands its current value to a new subscriber. That is no change, so it is skipped.
    value.Skip(1).Subscribe(watching_, [this] { OnChanged(); });
}

template <class Element, class Replacement>
void ReactiveGameProgress::Watch(const rx::detail::ChangeStreams<Element, Replacement>& collection) {
    rx::Merge(collection.ObserveAdd().AsUnit(), collection.ObserveRemove().AsUnit(),
              collection.ObserveReplace().AsUnit(), collection.ObserveReset())
        .Subscribe(watching_, [this] { OnChanged(); });
}

void ReactiveGameProgress::OnChanged() {
    // Noted before silent changes are let go, so that a document taken over still raises
    // `Altered`.
    if (isUpdating_)
        alteredDuringUpdate_ = true;
    if (std::exchange(isNextChangeSilent_, false))
        return;
    if (isUpdating_) {
        changedDuringUpdate_ = true;
    } else {
        Report();
        altered_.OnNext();
    }
}

// This object is each member's first subscriber, so the first change it hears of is `change` itself.
void ReactiveGameProgress::Silently(const std::function<void()>& change) {
    // The first change heard uses the flag up, so one that a listener makes in reply is reported
    // as usual. It is cleared again below in case `change` altered nothing, or the next real
    // change would go unreported.
    isNextChangeSilent_ = true;
    change();
    isNextChangeSilent_ = false;
}

template <class T>
void ReactiveGameProgress::Refresh(rx::ReactiveProperty<T>& value, const T& source) {
    Silently([&] { value.Set(source); });
}

void ReactiveGameProgress::Refresh(rx::ReactiveCollection<QString>& list, const Identifiers& source) {
    // Only differences are applied: from [a, b] to [b, c], c is added, then a is removed. Items in
    // both keep their place, whatever their order in `source`.
    const Identifiers before = list.Items();
    for (const QString& item : source) {
        if (!list.Contains(item))
            Silently([&] { list.Add(item); });
    }
    for (const QString& item : before) {
        if (std::ranges::find(source, item) == source.end())
            Silently([&] { list.Remove(item); });
    }
}

template <class T>
void ReactiveGameProgress::Refresh(rx::ReactiveDictionary<QString, T>& dictionary, const Dictionary<T>& source) {
    // A copy, since the loops change the dictionary. From {a: 1, b: 2} to {b: 3, c: 4}, c is
    // added, b set to 3, and a removed last.
    const Dictionary<T> before(dictionary.begin(), dictionary.end());
    for (const auto& entry : source) {
        if (!before.Find(entry.first))
            Silently([&] { dictionary.Set(entry.first, entry.second); });
    }
    for (const auto& entry : source) {
        if (before.Find(entry.first))
            Silently([&] { dictionary.Set(entry.first, entry.second); });
    }
    for (const auto& entry : before) {
        if (!source.Find(entry.first))
            Silently([&] { dictionary.Remove(entry.first); });
    }
}

} // namespace Zorbel
