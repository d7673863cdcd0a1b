/*
 * Checks the graph by itself, without a scene: each test builds it from constant conditions and
 * asks GetStateTransition where an event would land. Covered are the branches that depend on the
 * old list, the world map and missing consent.
 */
#include "dashboard/shell/DashboardStateGraph.h"

#include <gtest/gtest.h>

namespace Zorbel::Dashboard {
namespace {

using enum ParentalDashboardScreens;
using enum ParentalDashboardEvents;

// A condition with a fixed answer, in place of the account, toggle and permission lookups of the
// real scene.
Condition Is(bool value) {
    return [value] { return value; };
}

// The journeys walk the usual ways; these are the ones that only the old list or the world map opens.
TEST(DashboardGraph, TheOldListAndTheWorldMapChangeWhereEventsLead) {
    // The values follow the order of the struct's fields: world map, consent, new dashboard,
    // notification permission. The two graphs differ in the first value alone.
    const ParentalDashboardStateGraph old({Is(false), Is(true), Is(false), Is(true)});
    const ParentalDashboardStateGraph oldFromMap({Is(true), Is(true), Is(false), Is(true)});
    const struct {
        ParentalDashboardScreens from;
        ParentalDashboardEvents event;
        ParentalDashboardScreens landing;
        ParentalDashboardScreens landingFromMap;
    } cases[] = {
        {MathChallenge, Next, ProfileList, ToothbrushSelection},
        {MathChallenge, Back, Exit, WorldMap},
        {ToothbrushSelection, Back, ProfileEdition, WorldMap},
        {ToothbrushSelection, Next, ProfileList, WorldMap},
        {NoToothbrush, EditProfile, ToothbrushDetail, WorldMap},
        {CheckupJaw, Back, ProfileDetail, ProfileDetail},
        {BetaTest, Back, ProfileList, ProfileList},
        {TipList, GoToProfiles, ProfileList, ProfileList},
    };
    for (const auto& [from, event, landing, landingFromMap] : cases) {
        // Names the screen and event in a failure, which the loop would otherwise hide.
        SCOPED_TRACE((data::EnumName(from) + ' ' + data::EnumName(event)).toStdString());
        EXPECT_EQ(old.GetStateTransition(from, event).LandingState, landing);
        EXPECT_EQ(oldFromMap.GetStateTransition(from, event).LandingState, landingFromMap);
    }
}

TEST(DashboardGraph, NothingLeadsPastTheConsentScreenWithoutConsent) {
    // Consent is the one condition that fails here, so nothing else can account for the blocked
    // way.
    const ParentalDashboardStateGraph graph({Is(true), Is(false), Is(true), Is(true)});
    EXPECT_EQ(graph.GetStateTransition(None, Initialize).LandingState, ConsentNeeded);
    EXPECT_THROW(graph.GetStateTransition(ConsentNeeded, Next), std::out_of_range);
}

} // namespace
} // namespace Zorbel::Dashboard
