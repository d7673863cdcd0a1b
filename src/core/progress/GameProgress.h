#pragma once

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

namespace Zorbel {

/// Entries by text key, in the order in which they were added.
template <class T>
struct Dictionary : std::vector<std::pair<QString, T>> {
    using std::vector<std::pair<QString, T>>::vector;

    /// Null if the key is absent.
    const T* Find(const QString& key) const {
        const auto found = std::ranges::find(*this, key, &std::pair<QString, T>::first);
        return found == this->end() ? nullptr : &found->second;
    }
};

using Identifiers = std::vector<QString>;

/// The identifiers of `first`, then those of `second`, each once.
Identifiers Union(const Identifiers& first, const Identifiers& second);

inline constexpr int kStarsPerLevel = 3;

struct LevelProgress {
    int stars = 0; ///< 0 to `kStarsPerLevel`.

    bool operator==(const LevelProgress&) const = default;
};

/// One entry for each completed level, from the first on.
struct WorldProgress {
    std::vector<LevelProgress> levels;

    int Stars() const;
    bool operator==(const WorldProgress&) const = default;
};

/// Where the child has yet to look at a new mask.
struct UnseenMask {
    bool unseenInShop = false;
    bool unseenInWorldmap = false;

    bool operator==(const UnseenMask&) const = default;
};

/// The claim of a mission.
struct CompletedMission {
    int reward = 0;
    QDateTime timeStamp{QDate(1, 1, 1), QTime(0, 0), Qt::UTC}; ///< Stored with its offset from UTC.

    bool operator==(const CompletedMission&) const = default;
};

/// Flags: the five starfishes that each world hides.
enum class Starfish : quint8 { First = 1, Second = 2, Third = 4, Fourth = 8, Fifth = 16 };

constexpr Starfish operator|(Starfish left, Starfish right) {
    return static_cast<Starfish>(static_cast<quint8>(left) | static_cast<quint8>(right));
}
constexpr bool Contains(Starfish found, Starfish wanted) {
    return (found | wanted) == found;
}
constexpr int Count(Starfish found) {
    return std::popcount(static_cast<quint8>(found));
}

/// The largest count that a tally holds, up or down: the integers that every peer reads exactly. A sum of tallies
/// stops there rather than wrap.
inline constexpr qint64 kLargestTally = (qint64{1} << 53) - 1;

/// What one install of the game has earned and spent of a child's diamonds, and what it paid for and claimed. Only that
/// install raises it, and nothing lowers it, so that two copies merge by taking the larger of each.
struct DiamondTally {
    int earned = 0;
    int spent = 0;
    Identifiers bought{};  ///< Items whose price it spent.
    Identifiers claimed{}; ///< Missions whose reward it earned.

    bool operator==(const DiamondTally&) const = default;
};

/// A child's diamonds as the tallies of every install that changed them, which any order of copies, repeated or late,
/// merges to the same balance (see `DiamondBalance`).
struct DiamondTallies {
    qint64 before = 0;          ///< What documents without tallies held; below zero where one of those spent more.
    Dictionary<int> refunded{}; ///< The price of each purchase taken back, because the diamonds went to another.
    qint64 forgiven = 0;        ///< What was still spent twice once those had been taken back.
    Dictionary<DiamondTally> installs{};

    bool operator==(const DiamondTallies&) const = default;
};

/// A child's brushings as the counts of every install that brushed, which merge as the diamonds' tallies do.
struct BrushTallies {
    qint64 before = 0; ///< What documents without tallies held; below zero where one of those counted fewer.
    Dictionary<int> installs{};

    bool operator==(const BrushTallies&) const = default;
};

/// Everything the game remembers about one child. Screens and rules work on a `ReactiveGameProgress` instead.
struct GameProgress {
    int diamonds = 0;
    std::optional<QString> favoriteColor{};
    qint64 lastConnectionTime = 0; ///< Unix time, in seconds.
    int connectionStreak = 0;
    int longestConnectionStreak = 0; ///< 0 until the first daily reward.
    std::optional<QString> equippedJawId{};
    std::optional<QString> equippedBeamId{};
    std::optional<QString> equippedMaskId{};
    int brushCount = 0;
    Identifiers unlockedMasks{}; ///< Earned as gifts.
    Identifiers shopUnlockedMasks{};
    Identifiers shopUnlockedJaws{};
    Identifiers shopUnlockedBeams{};
    Identifiers unlockedBackgrounds{};     ///< Part of the format; never filled.
    Identifiers shopUnlockedBackgrounds{}; ///< Part of the format; never filled.
    Identifiers picturedMasks{};
    Identifiers seenCompletedMissions{};
    Dictionary<int> purchasedItems{};             ///< The price paid for each.
    Dictionary<int> numberOfGamesPlayedByWorld{}; ///< Part of the format; only carried along.
    Dictionary<WorldProgress> progression{};      ///< A world that has an entry is unlocked.
    Dictionary<Starfish> starfishes{};
    Dictionary<UnseenMask> unseenMasks{};
    Dictionary<CompletedMission> completedMissions{};
    /// Absent from a document that an earlier version wrote; `diamonds` is the balance all the same.
    std::optional<DiamondTallies> diamondTallies{};
    /// Absent from a document that an earlier version wrote; `brushCount` is their sum all the same.
    std::optional<BrushTallies> brushTallies{};

    bool operator==(const GameProgress&) const = default;
};

/// Whether `server` holds all that `local` holds of what only grows in play: masks, shop items, purchases, stars,
/// starfishes, missions, brushings and every install's tally. Only then may `local` give way to it. The members that
/// count are the ones that the document's own list of members marks as only growing.
bool HoldsAllOf(const GameProgress& server, const GameProgress& local);

/// The names in the document of those members.
std::vector<const char*> MembersThatOnlyGrow();

/// The document in the JSON wrapper that the backend and every other device of the account know.
struct ExternalAppData {
    std::optional<GameProgress> externalAppData; ///< Absent until the profile's first save.

    /// What is missing reads as in a new document, and so does null where the document may have none. Throws
    /// `data::JsonError` for anything else: for null in any other place, and for a count below zero.
    static ExternalAppData FromJson(const QString& text);
    QString ToJson() const;
    GameProgress ToGameProgress() const { return externalAppData.value_or(GameProgress{}); }
};

} // namespace Zorbel
