/*
 * Checks that a flavour provider follows its toggle, that the season table holds usable dates, and
 * that the seasonal presenters dress a real scene for Halloween.
 */
#include "core/variants/Flavours.h"
#include "core/variants/Seasons.h"
#include "foundation/localization/tests/LocalizedStage.h"
#include "platform/engine/art/Art.h"
#include "platform/host/Settings.h"

#include <QDate>
#include <gtest/gtest.h>

namespace Zorbel {
namespace {

using Vantrel::AppFlavour;

TEST(Variants, TheStoreLinkFollowsTheFlavourAsItChanges) {
    Vantrel::InMemoryPrefs prefs;
    Vantrel::AppFlavourToggle toggle(prefs);
    const host::Settings settings(
        {{"links.store", "global"}, {"links.store.china", "china"}, {"links.store.pipsokids", "kids"}});
    // One provider serves all three reads, which shows that the flavour is not fixed at
    // construction. With nothing stored, the toggle starts with China.
    const StoreLinkFlavourProvider provider(toggle, settings);
    EXPECT_EQ(provider.Flavour().appStoreLink, "china");
    toggle.Flavour().Set(AppFlavour::PipsoKids);
    EXPECT_EQ(provider.Flavour().appStoreLink, "kids");
    toggle.Flavour().Set(AppFlavour::Zorbel);
    EXPECT_EQ(provider.Flavour().appStoreLink, "global");
}

TEST(Variants, EverySeasonIsARangeOfDaysThatEveryYearHas) {
    for (const auto& [season, range] : LoadSeasonalEventMap()) {
        // 2025 is no leap year, so 29 February makes an invalid date, for which `daysTo` gives 0
        // and the check fails. A range that runs over New Year fails as well.
        const QDate beginning(2025, range.beginningMonth, range.beginningDay);
        EXPECT_GT(beginning.daysTo({2025, range.endMonth, range.endDay}), 0);
    }
}

using SeasonalPresenters = Vantrel::LocalizedStage;

TEST_F(SeasonalPresenters, HalloweenHidesTheNormalItemAndSwapsThePicture) {
    // The season must be stored before the scene is shown, since the presenters read it once, in
    // `Created`.
    prefs.SetString("AppSeason", "Halloween");
    container.Bind<Vantrel::AppSeasonToggle>();
    auto& root = Show<engine::Node>("core/variants/tests/Seasonal.qml");
    EXPECT_FALSE(root.findChild<QQuickItem*>("sun")->isVisible());
    EXPECT_EQ(root.Find<engine::Art>()->source(), QUrl("qrc:/core/variants/tests/pumpkin.svg"));
}

} // namespace
} // namespace Zorbel
