/*
 * Exercises the recording code with a clock that is advanced by hand, so that durations, pass
 * starts and scores can be compared with exact values. Brushings for the checkup tests come from
 * the builders, and malformed zones are put into their JSON directly. The remaining tests cover
 * the zone conversions, the time helpers and the legacy builder.
 */
#include "platform/engine/time/Clock.h"
#include "playerdata/recording/BrushingAccumulator.h"
#include "playerdata/recording/DateTimeComputer.h"
#include "playerdata/recording/LegacyBrushingBuilder.h"
#include "playerdata/recording/RecordBuilders.h"
#include "playerdata/recording/VantrelGames.h"

#include <gtest/gtest.h>

namespace Vantrel {
namespace {

using namespace std::chrono_literals;
using enum DetectionMouthZone16;

// A fixed offset keeps the expected values independent of the machine's time zone and of daylight
// saving.
const QDateTime kStart({2026, 3, 2}, {8, 0}, Qt::OffsetFromUTC, 3600);

TEST(BrushingAccumulator, WritesEachZonesPassesInTheOrderBrushed) {
    engine::Clock clock(kStart);
    BrushingAccumulator accumulator(clock);
    accumulator.StartBrushing(kStart);
    // The clock moves first, so the wait belongs to the zone detected before, and the result names
    // that zone.
    const auto after = [&](std::chrono::microseconds wait, DetectionMouthZone16 zone) {
        clock.Advance(wait);
        return accumulator.AddDetectedZone(zone);
    };

    EXPECT_EQ(after(0ms, None), None);
    EXPECT_EQ(after(2370ms, LoIncExt), None);
    EXPECT_EQ(after(1000ms, UpMolLeInt), LoIncExt);
    EXPECT_EQ(after(100ms, None), UpMolLeInt);
    EXPECT_EQ(after(530ms, LoIncExt), None);
    // This repeated detection extends the open pass, which began at 4000 ms, to 1500.9 ms.
    EXPECT_EQ(after(1'500'900us, LoIncExt), LoIncExt);
    clock.Advance(3s); // No detection, so no brushing.

    // 1000 ms from the first pass plus 1500.9 from the open one; the 3 seconds after the last
    // detection do not count.
    EXPECT_DOUBLE_EQ(accumulator.GetDurationForMouthZone(LoIncExt), 2500.9);
    EXPECT_EQ(accumulator.GetDurationForMouthZone(UpIncExt), 0);
    const ProcessedBrushing brushing = accumulator.ToBrushing(kStart, 120, 8, "1.0");
    // A length of exactly whole tenths is written one lower: 1000 ms give 9, while 1500.9 give 15.
    // The 100 ms in UpMolLeInt therefore come to 0, and its list stays empty. Starts at 2370 and
    // 4000 ms become 23 and 40.
    EXPECT_EQ(brushing.data.dump(), R"({"LoIncExt":{"passes":[{"effective_time":9,"pass_datetime":23},)"
                                    R"({"effective_time":15,"pass_datetime":40}],"expected_time":75},)"
                                    R"("UpMolLeInt":{"passes":[],"expected_time":75}})");
    // The id lies the 8 seconds of duration after the timestamp passed in.
    EXPECT_EQ(brushing.id, kStart.toSecsSinceEpoch() + 8);
    EXPECT_EQ(brushing.game, "zb");
    // Making the record leaves the accumulator as it was. The comparison covers every field, the
    // idempotency key included.
    EXPECT_EQ(accumulator.ToBrushing(kStart, 120, 8, "1.0"), brushing);
}

TEST(BrushingAccumulator, KeepsAShortLossOfTheBrushInsideThePassAndEndsItAtALongOne) {
    struct Case {
        std::chrono::milliseconds loss;
        DetectionMouthZone16 back;
        const char* passes;
    };
    // After a loss of 2 seconds there is one pass of 1 + 2 + 1 seconds, written as 39. After 8
    // seconds the first pass keeps its 1 second, and the next starts 9 seconds in, at 90, whether
    // or not the zone is the same.
    for (const auto& [loss, back, passes] : {
             Case{2s, UpIncExt,
                  R"({"UpIncExt":{"passes":[{"effective_time":39,"pass_datetime":0}],"expected_time":75}})"},
             Case{8s, UpIncExt,
                  R"({"UpIncExt":{"passes":[{"effective_time":9,"pass_datetime":0},)"
                  R"({"effective_time":9,"pass_datetime":90}],"expected_time":75}})"},
             Case{8s, LoIncInt,
                  R"({"UpIncExt":{"passes":[{"effective_time":9,"pass_datetime":0}],"expected_time":75},)"
                  R"("LoIncInt":{"passes":[{"effective_time":9,"pass_datetime":90}],"expected_time":75}})"},
         }) {
        SCOPED_TRACE(loss.count());
        engine::Clock clock(kStart);
        BrushingAccumulator accumulator(clock);
        accumulator.StartBrushing(kStart);
        accumulator.AddDetectedZone(UpIncExt);
        clock.Advance(1s);
        accumulator.AddDetectedZone(UpIncExt);
        clock.Advance(loss); // Only invalid results, which are never added.
        // The old pass is still the one reported here, even after the long loss.
        EXPECT_EQ(accumulator.AddDetectedZone(back), UpIncExt);
        // The 3 seconds only tell the cases apart. A short loss is counted into the pass, giving
        // 1000 + 2000 ms.
        EXPECT_DOUBLE_EQ(accumulator.GetDurationForMouthZone(UpIncExt), loss > 3s ? 1000 : 3000);
        clock.Advance(1s);
        accumulator.AddDetectedZone(back);
        EXPECT_EQ(accumulator.ToBrushing(kStart, 120, 10, "1.0").data.dump(), passes);
    }
}

TEST(CheckupCalculator, GradesEachZoneAgainstFiveSeconds) {
    // UpIncExt gets 7200 ms in two passes, which shows both the summing and the cap. The pass
    // under None is ignored, since only valid zones are graded.
    const ProcessedBrushing brushing = ProcessedBrushingBuilder()
                                           .WithTimestamp(kStart)
                                           .WithDuration(90)
                                           .WithPass(UpIncExt, 5200ms)
                                           .WithPass(UpIncExt, 2000ms)
                                           .WithPass(LoIncInt, 2500ms)
                                           .WithPass(None, 9s);
    const Checkup checkup = CheckupCalculator().Calculate(brushing);

    EXPECT_EQ(checkup[UpIncExt], 1);
    EXPECT_EQ(checkup[LoIncInt], 0.5f);
    EXPECT_EQ(checkup[None], 0);
    EXPECT_EQ(checkup.zoneCoverage.size(), 16u);
    // Fourteen zones at 0 still count in the mean. These fractions are exact in binary, so plain
    // equality works.
    EXPECT_EQ(checkup.totalCoverage, 1.5f / 16);
    EXPECT_EQ(checkup.date, kStart);
    EXPECT_EQ(checkup.duration, 90);
}

TEST(CheckupCalculator, GivesNothingForATimedOrUnreadableBrushing) {
    const ProcessedBrushing good = ProcessedBrushingBuilder().WithDuration(90).WithPass(UpIncExt, 5s);
    // In turn: a record that is no object, one without passes, a time that is no number, and a sum
    // one above the largest int.
    for (const char* zone : {"7", R"({"expected_time":75})", R"({"passes":[{"effective_time":"x"}]})",
                             R"({"passes":[{"effective_time":2147483647},{"effective_time":1}]})"}) {
        ProcessedBrushing spoilt = good;
        spoilt.data["LoIncExt"] = data::Json::parse(zone);
        const Checkup checkup = CheckupCalculator().Calculate(spoilt);
        EXPECT_FALSE(checkup.IsValid()) << zone;
        // UpIncExt is well formed and would score 1 by itself; one bad zone takes its grade away
        // too.
        EXPECT_EQ(checkup[UpIncExt], 0) << zone;
        EXPECT_EQ(checkup.duration, 90) << zone;
    }
    // Differs from the good brushing in its game code alone, so that code must be what empties the
    // checkup.
    ProcessedBrushing timed = good;
    timed.game = AsFlag(VantrelGames::ZorbelTimed);
    EXPECT_FALSE(CheckupCalculator().Calculate(timed).IsValid());
}

TEST(Zones, TheThreeNumberingsNameTheSamePlaces) {
    for (const auto zone : DetectionMouthZone::ValidZones16()) {
        QString spelledOut = data::EnumName(zone);
        // Expands the detector's short name into the legacy one: UpMolLeInt becomes
        // TopMolarLeftInterior. The replacements are case-sensitive, so the later "Ri" leaves the
        // "ri" in Interior alone.
        for (const QString word : {"Molar", "Incisor", "Interior", "Occlusal", "Exterior"})
            spelledOut.replace(word.left(3), word);
        spelledOut.replace("Up", "Top").replace("Lo", "Bottom").replace("Le", "Left").replace("Ri", "Right");
        EXPECT_EQ(data::EnumName(ToLegacy(zone)), spelledOut);
        EXPECT_EQ(FromLegacy(ToLegacy(zone)), zone);
        EXPECT_EQ(data::EnumName(ToMouthZone(zone)), data::EnumName(zone));
        EXPECT_EQ(ToDetectionZone(ToMouthZone(zone)), zone);
    }
    EXPECT_EQ(FromLegacy(ToLegacy(None)), None);
    // MouthZone16 has no counterpart for None, unlike the legacy numbering.
    EXPECT_THROW(ToMouthZone(None), std::out_of_range);
    EXPECT_THROW(ToLegacy(DetectionMouthZone16{17}), std::out_of_range);
}

TEST(DateTimeComputer, RoundsDownAndIncludesTheEdgeOfASpan) {
    EXPECT_EQ(DateTimeComputer::DateTimeToUnix(DateTimeComputer::UnixToDateTime(1.9)), 1);
    // Tells rounding down from cutting off, which would give 0 for half a second before the epoch.
    EXPECT_EQ(DateTimeComputer::DateTimeToUnix(DateTimeComputer::UnixToDateTime(-0.5)), -1);
    // Three days are exactly 72 hours at a fixed offset, so this is the edge itself.
    EXPECT_TRUE(DateTimeComputer::IsTimeStampInTimeSpanFromDate(kStart, kStart.addDays(-3), 72h));
    EXPECT_FALSE(DateTimeComputer::IsTimeStampInTimeSpanFromDate(kStart, kStart.addDays(-3), 71h));
}

TEST(LegacyBrushingBuilder, SharesAFalsePositionsTimeAndCapsTheScore) {
    using enum KestoToothbrushZone;
    BrushingBuilder builder(BrushingBuilder::BrushingMode::Mode8Zone, 100);
    builder.UpdateTimers(0.25f);
    // No pass is recorded, yet the position counts as good and the objective's timer restarts, so
    // the next 50 seconds are good time.
    EXPECT_EQ(builder.RegisterNewGoodPosition(TopMolarLeftOcclusal), 0) << "not a zone of this mode";
    builder.UpdateTimers(50);
    // Each zone gets 25 seconds ending at 50.25, hence a start of 25.25, written as 252.
    builder.RegisterNewFalsePosition(std::array{BottomMolarLeftExterior, BottomMolarLeftInterior});
    builder.UpdateTimers(49.75f);

    EXPECT_TRUE(builder.ToString().startsWith(
        R"({"brushingZones":[{"MouthZone":1,"GoalTime":150,"ZoneKey":"LoLeExt","BrushingPasses":)"
        R"([{"MouthZone":1,"TimeFromBeginning":252,"EffectiveTime":250}]},{"MouthZone":2,)"));
    // 50 good seconds of 100; the 49.75 after the false position add nothing. Points are then 1 *
    // 50 * 1.2 = 60.
    EXPECT_EQ(builder.Quality(), 50);
    EXPECT_EQ(builder.Points(), 60);

    // The time since the false position, which had reset the timer.
    EXPECT_EQ(builder.RegisterNewGoodPosition(ToothbrushPosition::HAUT_GAUCHE), 49.75f);
    builder.UpdateTimers(80);
    // Good time would reach 130 seconds but stops at the goal of 100, and the points stop at 120
    // instead of 216.
    EXPECT_EQ(builder.Quality(), 100);
    EXPECT_EQ(builder.Points(), 120);
    EXPECT_EQ(BrushingBuilder::Mode12zoneKeys().back().second, "LoIncInt12");
}

} // namespace
} // namespace Vantrel
