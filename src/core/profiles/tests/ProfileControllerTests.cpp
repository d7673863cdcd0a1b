/*
 * Tests the form's rules and the colour of a new child on a simulated device that starts as a
 * China build, as the first expectations show.
 */
#include "core/profiles/ProfileControllers.h"
#include "core/progress/tests/ProgressFixture.h"
#include "foundation/preferences/Toggles.h"

namespace Zorbel {
namespace {

using ProfileCreation = ProgressFixture;

TEST_F(ProfileCreation, OnlyChinaAsksForABirthdayAndForConsentUpToFourteen) {
    const auto& form = device.Get<IProfileCreationController>();
    const QDate today = clock.Now().date();
    EXPECT_FALSE(form.CheckBirthday(std::nullopt));
    EXPECT_TRUE(form.CheckConsentRequired(std::nullopt));
    // A birthday in the future gives an age below the limit, so consent is still asked for.
    EXPECT_TRUE(form.CheckConsentRequired(today.addYears(20)));
    EXPECT_TRUE(form.CheckConsentRequired(today.addYears(-15).addMonths(1)));
    EXPECT_TRUE(form.CheckConsentRequired(today.addYears(-15).addDays(1))) << "the day before the fifteenth birthday";
    EXPECT_FALSE(form.CheckConsentRequired(today.addYears(-15)));
    EXPECT_FALSE(form.CheckConsentRequired(today.addYears(-15).addDays(-1)));

    // The same `form` object answers by the new flavour, since it reads the toggle at each call.
    device.Get<Vantrel::AppFlavourToggle>().Flavour().Set(Vantrel::AppFlavour::Zorbel);
    EXPECT_TRUE(form.CheckBirthday(std::nullopt));
    EXPECT_FALSE(form.CheckConsentRequired(today));
}

TEST_F(ProfileCreation, TheColourGoesToTheNewChildAlone) {
    device.SeedAndLogIn();
    device.Get<ProfileColorController>().ChangeProfileColor("red");
    auto& first = ProgressOn(device);
    auto& form = device.Get<IProfileCreationController>();
    // The name is checked within the call, so the exception comes without awaiting the observable.
    EXPECT_THROW((void)form.CreateProfile("L", std::nullopt, "blue"), std::invalid_argument);

    const auto leo = Await(form.CreateProfile("Leo", QDate(2020, 1, 1), "blue"));
    EXPECT_EQ(first.favoriteColor.Value(), "red");
    // After a restart the colour has to come from storage, not from memory.
    device.Restart();
    EXPECT_EQ(device.Get<IReactiveGameProgressRepository>().Fetch(*leo).favoriteColor.Value(), "blue");
}

} // namespace
} // namespace Zorbel
