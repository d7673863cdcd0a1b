/*
 * Checks the date formatter across the languages and the order of choices behind the contact link,
 * with objects resolved from a container that the real installers fill. Both tests change the
 * language or flavour after resolving the object under test, so they also prove that it decides at
 * each call.
 */
#include "core/locale/ContactLinkProvider.h"
#include "core/locale/LocaleDateTimeFormatter.h"
#include "core/locale/LocalizationInstaller.h"
#include "foundation/localization/LocaleManagers.h"
#include "foundation/preferences/Toggles.h"
#include "platform/di/Container.h"
#include "platform/host/tests/HostFixture.h"

namespace Zorbel {
namespace {

using enum Vantrel::Language;
using Vantrel::Region;

struct LocaleTest : host::HostFixture {
    LocaleTest() {
        // The words for AM and PM come from the device's locale, so this is why the Spanish and
        // Chinese cases below expect "PM" too.
        device->Set("locale", "en_US");
        device->Install(container);
        Vantrel::FeatureToggleInstaller(container);
        LocalizationInstaller(container);
    }
    di::Container container;
};

TEST_F(LocaleTest, TimesAndDatesFollowTheLanguageAsItChanges) {
    const auto& formatter = container.Resolve<ILocaleDateTimeFormatter>();
    // An evening hour tells the clocks apart (07 or 19), and a one-digit day shows that dates are
    // not padded.
    const QDateTime evening({2021, 3, 5}, {19, 5});
    const std::tuple<Vantrel::Language, const char*, const char*, const char*> cases[] = {
        {ENG, "07", "07:05 PM", "March 5, 2021"},
        {FRA, "19", "19:05", "5 mars 2021"},
        {SPA, "07", "07:05 PM", "marzo 5, 2021"},
        {CHI, "07", "07:05 PM", "2021年3月5日"},
        {RUS, "19", "19:05", "5 марта 2021 г."}};
    for (const auto& [language, hour, time, date] : cases) {
        container.Resolve<Vantrel::ICurrentLanguageProvider>().SetLanguage(language);
        // The bare "hh" is the hard case: given to Qt without AM or PM beside it, it would print
        // 19.
        EXPECT_EQ(FormatDateTime(evening, formatter.LocaleTimeToHourStringFormat(), QLocale::c()).toStdString(), hour);
        EXPECT_EQ(formatter.GetShortTime(evening).toStdString(), time);
        EXPECT_EQ(formatter.GetDetailedDate(evening).toStdString(), date);
    }
    // The first hour of the day must read 12, not 00.
    EXPECT_EQ(FormatDateTime({{2021, 3, 5}, {0, 30}}, "hh:mm tt", QLocale::c()), "12:30 AM");
}

TEST_F(LocaleTest, TheContactLinkGoesByFlavourThenRegionThenLanguage) {
    device->settings.Override("links.support", "support");
    device->settings.Override("links.shop", "shop");
    const auto& links = container.Resolve<IContactLinkProvider>();
    EXPECT_EQ(links.GetLink(Region::GB, FRA), "support/en-gb/contact");
    EXPECT_EQ(links.GetLink(Region::UNSUPPORTED, FRA), "support/fr/contact");
    EXPECT_EQ(links.GetLink(Region::UNSUPPORTED, ENG), "support/contact");
    // The same provider now answers with the shop, although GB has a page of its own in the table.
    container.Resolve<Vantrel::AppFlavourToggle>().Flavour().Set(Vantrel::AppFlavour::PipsoKids);
    EXPECT_EQ(links.GetLink(Region::GB, FRA), "shop/contact-us");
}

} // namespace
} // namespace Zorbel
