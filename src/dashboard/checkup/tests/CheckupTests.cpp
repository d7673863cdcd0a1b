/*
 * Pins down the rounding and thresholds of the checkup readings, the grouping of checkups into
 * days, and where the checkup browser starts and stops. The dates carry different UTC offsets on
 * purpose, so that a mix-up of local time and instant changes a result.
 */
#include "dashboard/checkup/CheckupListController.h"
#include "dashboard/checkup/CheckupReadings.h"
#include "dashboard/checkup/CheckupRetrievers.h"

#include <gtest/gtest.h>

namespace Zorbel::Dashboard {
namespace {

using Vantrel::Checkup;

QDateTime At(const char* time) {
    return QDateTime::fromString(time, Qt::ISODate);
}

// Reads what a stream emits during the subscription itself. A stream that emits nothing then gives
// a value-initialized T, such as false or an invalid Checkup.
template <class T>
T Present(const rx::Observable<T>& values) {
    T present{};
    const auto reading = values.Subscribe([&](const T& value) { present = value; });
    return present;
}

TEST(CheckupReadings, RoundDownAndKeepToTheirThresholds) {
    // Fractions of a second are dropped, so 75.9 gives 1:15. The minutes start again after an
    // hour, so 3600 gives 0:00.
    for (const auto& [seconds, text] : {std::pair(0.f, "0:00"), {75.9f, "1:15"}, {600, "10:00"}, {3600, "0:00"}})
        EXPECT_EQ(MinutesAndSeconds(seconds).toStdString(), text);
    // Rounding down keeps 100% for full coverage: 0.999 still reads 99%.
    for (const auto& [coverage, text] : {std::pair(0.f, "0%"), {0.7f, "70%"}, {0.999f, "99%"}, {1, "100%"}})
        EXPECT_EQ(CoverageText(coverage).toStdString(), text);

    using enum Cleanliness;
    for (const auto& [coverage, colour] : {std::pair(0.49f, Dirty), {0.5f, Medium}, {0.99f, Medium}, {1, Clean}})
        EXPECT_EQ(GetCleanlinessForCoverage(coverage), colour) << coverage;

    // A zone with no figure was not brushed.
    const Checkup checkup{.zoneCoverage = {{Vantrel::DetectionMouthZone16::UpIncExt, 1},
                                           {Vantrel::DetectionMouthZone16::LoIncExt, 0.6f},
                                           {Vantrel::DetectionMouthZone16::LoIncInt, 0.2f}},
                          .totalCoverage = 0.1f};
    // Of the 16 zones, 1 is clean at full coverage and 1 is medium at 0.6. The zone at 0.2 and the
    // 13 without a figure make 14 dirty ones.
    EXPECT_EQ(CountZonesByCleanliness(checkup), (std::map<Cleanliness, int>{{Clean, 1}, {Medium, 1}, {Dirty, 14}}));

    EXPECT_EQ(TimeOfDayOf(At("2024-03-01T17:59:00-08:00")), TimeOfDay::Morning);
    EXPECT_EQ(TimeOfDayOf(At("2024-03-01T18:00:00+09:00")), TimeOfDay::Evening);
}

TEST(DaySummaries, FollowEachBrushingsOwnOffset) {
    // In UTC the first two would swap days, being 04:30 on 2 March and 23:30 on 1 March. The third
    // joins the first one's day although another day stands between them.
    const auto days = GroupByDay({{.date = At("2024-03-01T23:30:00-05:00")},
                                  {.date = At("2024-03-02T00:30:00+01:00")},
                                  {.date = At("2024-03-01T08:00:00+01:00")}});
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].day, QDate(2024, 3, 1));
    ASSERT_EQ(days[0].checkups.size(), 2);
    EXPECT_EQ(days[0].checkups[1].date.time(), QTime(8, 0));
    EXPECT_EQ(days[1].day, QDate(2024, 3, 2));
}

TEST(CheckupBrowser, StartsAtTheSameInstantOrElseAtTheNewest) {
    const std::vector<Checkup> checkups = {{.date = At("2024-03-02T08:00:00Z")}, {.date = At("2024-03-01T08:00:00Z")}};

    // 09:00 at +01:00 is 08:00 UTC, the instant of the older checkup, so the browser starts on the
    // last one.
    CheckupListController known(checkups, At("2024-03-01T09:00:00+01:00"));
    EXPECT_TRUE(Present(known.IsLast()));
    EXPECT_FALSE(Present(known.IsFirst()));
    // Already at the last, this must not move or wrap round. Otherwise the step back would not end
    // on the first.
    known.RequestNextBrushing();
    known.RequestPreviousBrushing();
    EXPECT_TRUE(Present(known.IsFirst()));

    const CheckupListController unknown(checkups, At("2020-01-01T00:00:00Z"));
    EXPECT_EQ(Present(unknown.CurrentCheckup()).date, checkups[0].date);

    const CheckupListController empty({}, At("2020-01-01T00:00:00Z"));
    EXPECT_FALSE(Present(empty.CurrentCheckup()).IsValid());
    EXPECT_TRUE(Present(empty.IsFirst()) && Present(empty.IsLast()));
}

} // namespace
} // namespace Zorbel::Dashboard
