#include "core/progress/GameProgress.h"

#include "platform/data/Json.h"

#include <limits>
#include <numeric>

namespace Zorbel {
namespace {

using data::Json;

// The form below is shared with the backend and with every other device: names, order and nulls are fixed.

/// A count that has a maximum of its own.
struct StarCount {
    int& stars;
};

void Fields(LevelProgress& level, auto field) {
    StarCount stars{level.stars};
    field("Stars", stars);
}

void Fields(WorldProgress& world, auto field) {
    field("Levels", world.levels);
}

void Fields(UnseenMask& mask, auto field) {
    field("UnseenInShop", mask.unseenInShop);
    field("UnseenInWorldmap", mask.unseenInWorldmap);
}

/// A time that is always written with its offset, and with no more decimals than it needs.
struct TimeWithOffset {
    QDateTime& time;
};

void Fields(CompletedMission& mission, auto field) {
    TimeWithOffset timeStamp{mission.timeStamp};
    field("Reward", mission.reward);
    field("TimeStamp", timeStamp);
}

void Fields(DiamondTally& tally, auto field) {
    field("Earned", tally.earned);
    field("Spent", tally.spent);
    field("Bought", tally.bought);
    field("Claimed", tally.claimed);
}

void Fields(DiamondTallies& tallies, auto field) {
    field("Before", tallies.before);
    field("Refunded", tallies.refunded);
    field("Forgiven", tallies.forgiven);
    field("Installs", tallies.installs);
}

void Fields(GameProgress& progress, auto field) {
    field("Diamonds", progress.diamonds);
    field("FavoriteColor", progress.favoriteColor);
    field("LastConnectionTime", progress.lastConnectionTime);
    field("ConnectionStreak", progress.connectionStreak);
    field("LongestConnectionStreak", progress.longestConnectionStreak);
    field("EquippedJawId", progress.equippedJawId);
    field("EquippedBeamId", progress.equippedBeamId);
    field("EquippedMaskId", progress.equippedMaskId);
    field("BrushCount", progress.brushCount);
    field("UnlockedMasks", progress.unlockedMasks);
    field("ShopUnlockedMasks", progress.shopUnlockedMasks);
    field("ShopUnlockedJaws", progress.shopUnlockedJaws);
    field("ShopUnlockedBeams", progress.shopUnlockedBeams);
    field("UnlockedBackgrounds", progress.unlockedBackgrounds);
    field("ShopUnlockedBackgrounds", progress.shopUnlockedBackgrounds);
    field("PicturedMasks", progress.picturedMasks);
    field("SeenCompletedMissions", progress.seenCompletedMissions);
    field("PurchasedItems", progress.purchasedItems);
    field("NumberOfGamesPlayedByWorld", progress.numberOfGamesPlayedByWorld);
    field("Progression", progress.progression);
    field("Starfishes", progress.starfishes);
    field("UnseenMasks", progress.unseenMasks);
    field("CompletedMissions", progress.completedMissions);
    // Last, and only where there are any: earlier versions read the document as before.
    field("DiamondTallies", progress.diamondTallies);
}

void Fields(ExternalAppData& wrapper, auto field) {
    field("externalAppData", wrapper.externalAppData);
}

template <class T>
concept Record = requires(T record) {
    Fields(record, [](const char*, auto&) {});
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
        Fields(const_cast<T&>(record), [&object](const char* name, const auto& member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, std::optional<DiamondTallies>>) {
                if (!member)
                    return;
            }
            object[name] = Write(member);
        });
        return object;
    }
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
    template <class T>
    static Json Write(const Dictionary<T>& dictionary) {
        Json object = Json::object();
        for (const auto& [key, value] : dictionary)
            object[key.toStdString()] = Write(value);
        return object;
    }
    static Json Write(const StarCount& count) { return count.stars; }
    static Json Write(const TimeWithOffset& stamp) {
        const char* format = stamp.time.time().msec() == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.z";
        const int offset = stamp.time.offsetFromUtc();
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
    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            ReadValue(json, value.emplace());
    }

    /// Absent in a document from before the tallies, but never null.
    static void Read(const Json& json, std::optional<DiamondTallies>& tallies) {
        Require(!json.is_null());
        ReadValue(json, tallies.emplace());
    }

    template <class T>
    static void ReadValue(const Json& json, T& value) {
        value = data::FromJson<T>(json);
    }
    static void ReadValue(const Json& json, int& count) {
        Require(json.is_number_integer() && json.get<qint64>() >= 0 &&
                json.get<qint64>() <= std::numeric_limits<int>::max());
        count = json.get<int>();
    }
    static void ReadValue(const Json& json, StarCount& count) {
        ReadValue(json, count.stars);
        Require(count.stars <= kStarsPerLevel);
    }
    static void ReadValue(const Json& json, Starfish& found) {
        Require(json.is_number_integer() && json.get<qint64>() >= 0 &&
                json.get<qint64>() <= static_cast<int>(Starfish::First | Starfish::Second | Starfish::Third |
                                                       Starfish::Fourth | Starfish::Fifth));
        found = static_cast<Starfish>(json.get<int>());
    }
    template <Record T>
    static void ReadValue(const Json& json, T& record) {
        Require(json.is_object());
        Fields(record, [&json](const char* name, auto& member) {
            if (const auto found = json.find(name); found != json.end())
                Read(*found, member);
        });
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
        for (const auto& [key, value] : json.items())
            Read(value, dictionary.emplace_back(QString::fromStdString(key), T{}).second);
    }
    static void ReadValue(const Json& json, TimeWithOffset& stamp) { ReadValue(json, stamp.time); }

    static void Require(bool hasShape) {
        if (!hasShape)
            throw data::JsonError("The game progress is not of the expected shape");
    }
};

} // namespace

Identifiers Union(const Identifiers& first, const Identifiers& second) {
    Identifiers all;
    for (const Identifiers* list : {&first, &second}) {
        for (const QString& identifier : *list) {
            if (std::ranges::find(all, identifier) == all.end())
                all.push_back(identifier);
        }
    }
    return all;
}

int WorldProgress::Stars() const {
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int sum, LevelProgress level) { return sum + level.stars; });
}

ExternalAppData ExternalAppData::FromJson(const QString& text) {
    ExternalAppData wrapper;
    Reader::Read(data::ParseJson(text.toUtf8()), wrapper);
    return wrapper;
}

QString ExternalAppData::ToJson() const {
    return QString::fromUtf8(data::Dump(Writer::Write(*this)));
}

} // namespace Zorbel
