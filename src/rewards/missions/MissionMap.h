#pragma once

#include "core/worlds/WorldEnum.h"
#include "foundation/tables/ScriptableDictionary.h"

#include <QUrl>

namespace Zorbel::Rewards {

/// The names are the keys of the claims in the stored game progress: never rename one.
DATA_ENUM(MissionName, BrushOneTime = 0, BrushTwoTimes = 10, BrushSevenTimes = 20, CompleteBathroom = 30,
          CompleteJungle = 40, CompleteSpace = 50, CompletePirate = 60, CompleteIce = 70, CompleteCircus = 80,
          CompleteMythology = 90, CompleteWestern = 100, CompleteSport = 110, CompletePrehistoric = 120,
          CompleteEgypt = 130, CompleteFarm = 140, CompleteArabianNights = 150, CompleteFairyTales = 160,
          CompleteScience = 170, CompleteToys = 180, ReachThreeDays = 190, ReachSevenDays = 200, ReachFifteenDays = 210,
          ReachThirtyDays = 220, ReachFiftyDays = 230, CompleteThreeLevels = 240, CompleteTenLevels = 250,
          CompleteTwentyLevels = 260, CompleteFiftyLevels = 270, CompleteOneHundredLevels = 280,
          CompleteOneHundredSixtyLevels = 285, CompleteAllLevels = 290, FindFiveStarfishes = 300, BuyThreeMasks = 310,
          TakeFivePictures = 320);

/// What a mission counts.
DATA_ENUM(MissionCategory, BrushCount = 0, WorldCompletion = 10, StreakReached = 20, LevelsCompletion = 30,
          StarfishesFound = 40, MasksBought = 50, PictureCount = 60);

/// The section in which its medal hangs.
DATA_ENUM(MissionFamily, BrushingHabits, BrushTwiceADay, BrushBetter, DiscoverAppFeatures);

/// One row of missions.json.
struct MissionDefinition {
    MissionName name{};
    MissionName previousMission{}; ///< The first of a chain names itself.
    MissionCategory category{};
    MissionFamily family{};
    int countObjective = 1;
    WorldEnum targetWorld{};
    bool requireInternet = false;
    int reward = 0; ///< Diamonds.

    /// The key of its claim and the stem of its text ids.
    QString NameId() const { return data::EnumName(name); }
    QUrl Icon() const { return "qrc:/rewards/missions/art/medals/" + NameId() + ".svg"; }

    void Fields(auto& field) {
        field("previousMission", previousMission);
        field("category", category);
        field("family", family);
        field("countObjective", countObjective);
        field("targetWorld", targetWorld);
        field("requireInternet", requireInternet);
        field("reward", reward);
    }
    bool operator==(const MissionDefinition&) const = default;
};

/// In the order of the mission list and of the medals.
using MissionMap = Vantrel::ScriptableDictionary<MissionName, MissionDefinition>;

MissionMap LoadMissionMap();

} // namespace Zorbel::Rewards
