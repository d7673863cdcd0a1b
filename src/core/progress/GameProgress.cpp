/*
 * Turns a child's progress into JSON and back, and tells whether one copy covers another. The
 * Fields overloads list each struct's members once, with stored name and kind of change, and hand
 * them to a visitor. Writer, Reader and Coverage send their own visitors through these same lists,
 * so a member entered there is stored, read and weighed by its mark without further code. Reading
 * fills a freshly built wrapper and throws at the first value of the wrong shape, so a caller
 * never receives a half-read document.
 */
#include "core/progress/GameProgress.h"

#include "platform/data/Json.h"

#include <limits>
#include <numeric>
#include <span>

namespace Zorbel {
namespace {

using data::Json;

// The form below is shared with the backend and with every other device: names, order and nulls are fixed. Each
// member says too how it may change in play, which tells a merge what a copy that lacks some of it has missed.

/// Any change.
constexpr struct Changes {
} kChanges;
/// Only gains: a set or a count grows, a flag is raised, and nothing of it is ever taken away.
constexpr struct Grows {
} kGrows;
/// Only gains entries, but an entry's value may change.
constexpr struct GainsKeys {
} kGainsKeys;

/// One or more of `T`, so that a member of one copy can be met with the same member of another.
template <class Each, class T>
concept Of = std::same_as<Each, T>;

/// A count that has a maximum of its own.
struct StarCount {
    // A reference, so that reading through this short-lived wrapper sets the level itself.
    int& stars;
};

// Given one record, the visitor gets one member after the name and mark; given two, it gets the
// same member of both, in the order of the records. Writer and Reader pass one, Coverage passes
// two.
void Fields(auto field, Of<LevelProgress> auto&... level) {
    field("Stars", kGrows, StarCount{level.stars}...);
}

void Fields(auto field, Of<WorldProgress> auto&... world) {
    field("Levels", kGrows, world.levels...);
}

void Fields(auto field, Of<UnseenMask> auto&... mask) {
    field("UnseenInShop", kChanges, mask.unseenInShop...);
    field("UnseenInWorldmap", kChanges, mask.unseenInWorldmap...);
}

/// A tally's count, which may be below zero: read only within the integers that every peer reads exactly.
struct TallyCount {
    // Needed because a plain int member refuses anything below zero when read, while this one may
    // be negative.
    qint64& count;
};

/// A time that is always written with its offset, and with no more decimals than it needs.
struct TimeWithOffset {
    QDateTime& time;
};

// The claims are marked as gaining keys only, so two copies that hold the same mission with
// different times or rewards still cover each other.
void Fields(auto field, Of<CompletedMission> auto&... mission) {
    field("Reward", kChanges, mission.reward...);
    field("TimeStamp", kChanges, TimeWithOffset{mission.timeStamp}...);
}

void Fields(auto field, Of<DiamondTally> auto&... tally) {
    field("Earned", kGrows, tally.earned...);
    field("Spent", kGrows, tally.spent...);
    field("Bought", kGrows, tally.bought...);
    field("Claimed", kGrows, tally.claimed...);
}

// For refunds only the item's key must be present in the other copy; the other members here are
// compared by value.
void Fields(auto field, Of<DiamondTallies> auto&... tallies) {
    field("Before", kGrows, TallyCount{tallies.before}...);
    field("Refunded", kGainsKeys, tallies.refunded...);
    field("Forgiven", kGrows, TallyCount{tallies.forgiven}...);
    field("Installs", kGrows, tallies.installs...);
}

void Fields(auto field, Of<BrushTallies> auto&... tallies) {
    field("Before", kGrows, TallyCount{tallies.before}...);
    field("Installs", kGrows, tallies.installs...);
}

void Fields(auto field, Of<GameProgress> auto&... progress) {
    field("Diamonds", kChanges, progress.diamonds...);
    field("FavoriteColor", kChanges, progress.favoriteColor...);
    field("LastConnectionTime", kChanges, progress.lastConnectionTime...);
    field("ConnectionStreak", kChanges, progress.connectionStreak...);
    field("LongestConnectionStreak", kChanges, progress.longestConnectionStreak...);
    field("EquippedJawId", kChanges, progress.equippedJawId...);
    field("EquippedBeamId", kChanges, progress.equippedBeamId...);
    field("EquippedMaskId", kChanges, progress.equippedMaskId...);
    field("BrushCount", kGrows, progress.brushCount...);
    field("UnlockedMasks", kGrows, progress.unlockedMasks...);
    field("ShopUnlockedMasks", kGrows, progress.shopUnlockedMasks...);
    field("ShopUnlockedJaws", kGrows, progress.shopUnlockedJaws...);
    field("ShopUnlockedBeams", kGrows, progress.shopUnlockedBeams...);
    field("UnlockedBackgrounds", kChanges, progress.unlockedBackgrounds...);
    field("ShopUnlockedBackgrounds", kChanges, progress.shopUnlockedBackgrounds...);
    field("PicturedMasks", kGrows, progress.picturedMasks...);
    field("SeenCompletedMissions", kChanges, progress.seenCompletedMissions...);
    // Compared by item alone: a different price for the same item does not make a copy fall
    // behind.
    field("PurchasedItems", kGainsKeys, progress.purchasedItems...);
    field("NumberOfGamesPlayedByWorld", kChanges, progress.numberOfGamesPlayedByWorld...);
    // A world without any finished level still counts here, because its key must be found in the
    // other copy.
    field("Progression", kGrows, progress.progression...);
    field("Starfishes", kGrows, progress.starfishes...);
    field("UnseenMasks", kChanges, progress.unseenMasks...);
    field("CompletedMissions", kGainsKeys, progress.completedMissions...);
    // Last, and only where there are any: earlier versions read the document as before.
    field("DiamondTallies", kGrows, progress.diamondTallies...);
    field("BrushTallies", kGrows, progress.brushTallies...);
}

// The mark has no effect on coverage, which starts at the progress inside the wrapper.
void Fields(auto field, Of<ExternalAppData> auto&... wrapper) {
    field("externalAppData", kChanges, wrapper.externalAppData...);
}

/// Members that a document from before them lacks, and that are written only where there are any.
template <class T>
constexpr bool kWrittenWherePresent = false;
template <>
constexpr bool kWrittenWherePresent<DiamondTallies> = true;
// An optional type without such a specialization is written as null when empty and accepts null
// when read.
template <>
constexpr bool kWrittenWherePresent<BrushTallies> = true;

// A type becomes a record by having an overload of Fields. The constrained templates below then
// win over the general ones for it.
template <class T>
concept Record = requires(T record) {
    Fields([](const char*, auto, auto&&) {}, record);
};

/// A struct, so that the overloads can call one another in any order.
struct Writer {
    template <class T>
    static Json Write(const T& value) {
        return Json(value);
    }
    template <Record T>
    static Json Write(const T& record) {
        Json object = Json::object();
        // The overloads of Fields match only the type without const, hence the cast; the visitor
        // takes each member by const reference and changes nothing.
        Fields(
            [&object](const char* name, auto, const auto& member) {
                // Only an optional has a value type to look up, so the test for one must be made
                // at compile time, around the second.
                if constexpr (requires { member.has_value(); }) {
                    if (kWrittenWherePresent<typename std::decay_t<decltype(member)>::value_type> && !member)
                        return;
                }
                object[name] = Write(member);
            },
            const_cast<T&>(record));
        return object;
    }
    // An absent favourite colour is thus written as null, whereas absent tallies are skipped by
    // the record's writer before they get here.
    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }
    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& item : list)
            array.push_back(Write(item));
        return array;
    }
    // Dictionary derives from std::vector; this closer match makes it an object by key instead of
    // an array of pairs.
    template <class T>
    static Json Write(const Dictionary<T>& dictionary) {
        Json object = Json::object();
        for (const auto& [key, value] : dictionary)
            object[key.toStdString()] = Write(value);
        return object;
    }
    static Json Write(const StarCount& count) { return count.stars; }
    static Json Write(const TallyCount& tally) { return tally.count; }
    static Json Write(const TimeWithOffset& stamp) {
        const char* format = stamp.time.time().msec() == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.z";
        const int offset = stamp.time.offsetFromUtc();
        // The offset's size is formatted apart from its sign, since a negative number of seconds
        // would wrap round midnight. An offset of -12600 seconds gives "-03:30", and UTC gives
        // "+00:00".
        return stamp.time.toString(format) + (offset < 0 ? '-' : '+') +
               QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
    }
};

/// Null is read only where the format has none. Every 32-bit number of the document counts something.
struct Reader {
    template <class T>
    static void Read(const Json& json, T& value) {
        Require(!json.is_null());
        ReadValue(json, value);
    }
    // A present value is read into a new default one, so nothing of an earlier value survives in
    // members that the document lacks.
    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            ReadValue(json, value.emplace());
    }

    /// Absent in a document from before them, but never null.
    template <class T>
        requires kWrittenWherePresent<T>
    static void Read(const Json& json, std::optional<T>& value) {
        Require(!json.is_null());
        ReadValue(json, value.emplace());
    }

    template <class T>
    static void ReadValue(const Json& json, T& value) {
        value = data::FromJson<T>(json);
    }
    // The range is checked in 64 bits before narrowing: 4294967297 is refused rather than cut down
    // to 1. A number written with a decimal point, such as 2.0, is refused too.
    static void ReadValue(const Json& json, int& count) {
        Require(json.is_number_integer() && json.get<qint64>() >= 0 &&
                json.get<qint64>() <= std::numeric_limits<int>::max());
        count = json.get<int>();
    }
    static void ReadValue(const Json& json, StarCount& count) {
        ReadValue(json, count.stars);
        Require(count.stars <= kStarsPerLevel);
    }
    // Negative counts pass here, down to minus the largest tally.
    static void ReadValue(const Json& json, TallyCount& tally) {
        Require(json.is_number_integer() && std::abs(json.get<qint64>()) <= kLargestTally);
        tally.count = json.get<qint64>();
    }
    // The five flags together make 31, so 0 to 31 is accepted and 32 throws. For example, 5 is the
    // first and the third starfish.
    static void ReadValue(const Json& json, Starfish& found) {
        Require(json.is_number_integer() && json.get<qint64>() >= 0 &&
                json.get<qint64>() <= static_cast<int>(Starfish::First | Starfish::Second | Starfish::Third |
                                                       Starfish::Fourth | Starfish::Fifth));
        found = static_cast<Starfish>(json.get<int>());
    }
    template <Record T>
    static void ReadValue(const Json& json, T& record) {
        Require(json.is_object());
        Fields(
            [&json](const char* name, auto, auto&& member) {
                // A name that the document lacks leaves the member at its default, and names that
                // are not listed are ignored.
                if (const auto found = json.find(name); found != json.end())
                    Read(*found, member);
            },
            record);
    }
    template <class T>
    static void ReadValue(const Json& json, std::vector<T>& list) {
        Require(json.is_array());
        for (const Json& item : json)
            Read(item, list.emplace_back());
    }
    template <class T>
    static void ReadValue(const Json& json, Dictionary<T>& dictionary) {
        Require(json.is_object());
        // The entry is added first and its value then read in place. Object keys are unique, so a
        // dictionary that starts empty gets no key twice.
        for (const auto& [key, value] : json.items())
            Read(value, dictionary.emplace_back(QString::fromStdString(key), T{}).second);
    }
    // Only writing needs the special form; reading goes through the ordinary conversion of a time.
    static void ReadValue(const Json& json, TimeWithOffset& stamp) { ReadValue(json, stamp.time); }

    static void Require(bool hasShape) {
        if (!hasShape)
            throw data::JsonError("The game progress is not of the expected shape");
    }
};

/// Whether one copy holds all that another holds of the members that only grow, member by member.
struct Coverage {
    template <class T>
        requires std::is_arithmetic_v<T>
    static bool Holds(T there, T here) { return there >= here; }
    static bool Holds(const StarCount& there, const StarCount& here) { return there.stars >= here.stars; }
    static bool Holds(const TallyCount& there, const TallyCount& here) { return there.count >= here.count; }
    static bool Holds(Starfish there, Starfish here) { return Contains(there, here); }
    // Neither order nor repetition matters: a list holding "a" once covers one that holds it
    // twice.
    static bool Holds(const Identifiers& there, const Identifiers& here) {
        return std::ranges::all_of(here, [&there](const QString& item) { return std::ranges::count(there, item) > 0; });
    }
    /// Level by level.
    template <Record T>
    static bool Holds(const std::vector<T>& there, const std::vector<T>& here) {
        // The size must be tested first, because taking more levels than there are from the span
        // is undefined. Stars of 3, 2, 1 cover 3, 1 but not 3, 3, and a shorter list never covers
        // a longer one.
        return there.size() >= here.size() &&
               std::ranges::equal(here, std::span(there).first(here.size()),
                                  [](const T& mine, const T& theirs) { return Holds(theirs, mine); });
    }
    template <class T>
    static bool Holds(const Dictionary<T>& there, const Dictionary<T>& here) {
        // A missing key is not taken as zero: an entry whose count is 0 must still be found in the
        // other copy.
        return std::ranges::all_of(here, [&there](const auto& entry) {
            const T* found = there.Find(entry.first);
            return found && Holds(*found, entry.second);
        });
    }
    template <class T>
    static bool HasKeys(const Dictionary<T>& there, const Dictionary<T>& here) {
        return std::ranges::all_of(here, [&there](const auto& entry) { return there.Find(entry.first) != nullptr; });
    }
    template <class T>
    static bool Holds(const std::optional<T>& there, const std::optional<T>& here) {
        // A local copy without tallies asks for nothing, but one with tallies is not covered by a
        // copy that has none.
        return !here || (there && Holds(*there, *here));
    }
    template <Record T>
    static bool Holds(const T& there, const T& here) {
        bool holds = true;
        // The records' order decides the question: the first must hold what the second has.
        // Swapping them would ask the reverse.
        Fields(
            [&holds](const char*, auto change, const auto& theirs, const auto& mine) {
                // Members marked as changing are left out at compile time, which also spares them
                // a comparison: there is none for a bare text such as the equipped jaw.
                if constexpr (std::is_same_v<decltype(change), Grows>)
                    holds = holds && Holds(theirs, mine);
                else if constexpr (std::is_same_v<decltype(change), GainsKeys>)
                    holds = holds && HasKeys(theirs, mine);
            },
            const_cast<T&>(there), const_cast<T&>(here));
        return holds;
    }
};

} // namespace

// Two copies that each have something the other lacks give false both ways round; equal copies
// give true.
bool HoldsAllOf(const GameProgress& server, const GameProgress& local) {
    return Coverage::Holds(server, local);
}

std::vector<const char*> MembersThatOnlyGrow() {
    std::vector<const char*> names;
    GameProgress progress;
    // The marks are types, so an empty progress serves, and absent tallies are named as well. Only
    // the top level is visited: names inside a world or a tally do not appear.
    Fields(
        [&names](const char* name, auto change, auto&&) {
            if constexpr (!std::is_same_v<decltype(change), Changes>)
                names.push_back(name);
        },
        progress);
    return names;
}

Identifiers Union(const Identifiers& first, const Identifiers& second) {
    Identifiers all;
    for (const Identifiers* list : {&first, &second}) {
        for (const QString& identifier : *list) {
            // Searching the result rather than the first list also drops repeats within either
            // list: a, b, b and b, c give a, b, c.
            if (std::ranges::find(all, identifier) == all.end())
                all.push_back(identifier);
        }
    }
    return all;
}

int WorldProgress::Stars() const {
    // Levels with 3, 2 and 3 stars give 8, and a world without levels gives 0.
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int sum, LevelProgress level) { return sum + level.stars; });
}

ExternalAppData ExternalAppData::FromJson(const QString& text) {
    ExternalAppData wrapper;
    // An object without the member, or with null for it, leaves the progress absent; null in place
    // of the whole wrapper throws.
    Reader::Read(data::ParseJson(text.toUtf8()), wrapper);
    return wrapper;
}

QString ExternalAppData::ToJson() const {
    // A wrapper without progress is still written with its member, as null, which reads back as
    // absent.
    return QString::fromUtf8(data::Dump(Writer::Write(*this)));
}

} // namespace Zorbel
