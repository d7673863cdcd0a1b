/*
 * Runs the gate over a table of users, with settings that name testers and settings that name
 * none, and compares each answer with the expected one.
 */
#include "devtools/menu/SecretMenuGate.h"
#include "foundation/preferences/Toggles.h"
#include "platform/host/Settings.h"

#include <gtest/gtest.h>

namespace Zorbel::DevTools {
namespace {

using Vantrel::AppFlavour;

TEST(SecretMenuGate, LetsInOnlyTheTestersOfTheFlavour) {
    // Three ways to list nobody: only a comma, an empty text, and no "testers.phoneDigits" at all.
    const host::Settings nobody(std::map<QString, QString>{{"testers.domains", ","}, {"testers.emails", ""}});
    const host::Settings testers({{"testers.domains", "lab, qa"},
                                  {"testers.emails", "ann@example.org"},
                                  {"testers.phoneDigits", "13800138000"}});
    const struct {
        const host::Settings& settings;
        AppFlavour flavour;
        QString email, phone;
        bool authorized;
    } cases[]{
        {testers, AppFlavour::Zorbel, "bo@qa.com", "", true},
        {testers, AppFlavour::PipsoKids, "ann@example.org", "", true},
        {testers, AppFlavour::Zorbel, "Ann@example.org", "", false},
        {testers, AppFlavour::Zorbel, "bo@QA.com", "", false},
        {testers, AppFlavour::Zorbel, "bo@notqa.com", "138001380001", false},
        {testers, AppFlavour::Zorbel, "bo@qa.com.example", "", false},
        {testers, AppFlavour::ZorbelChina, "", "13800138000123", true},
        {testers, AppFlavour::ZorbelChina, "bo@qa.com", "13800138000", false},
        {testers, AppFlavour::ZorbelChina, "", "138001380001234", false},
        {testers, AppFlavour::ZorbelChina, "", "+138001380001", false},
        {nobody, AppFlavour::Zorbel, "", "", false},
        {nobody, AppFlavour::Zorbel, "bo@.com", "", false},
        {nobody, AppFlavour::ZorbelChina, "", "1", false},
    };
    for (const auto& test : cases) {
        Vantrel::InMemoryPrefs preferences;
        Vantrel::AppFlavourToggle flavour(preferences);
        flavour.Selected().Set(test.flavour);
        EXPECT_EQ(SecretMenuGate(test.settings, flavour).IsUserAuthorized(test.email, test.phone), test.authorized)
            << (test.email + ' ' + test.phone).toStdString();
    }
}

} // namespace
} // namespace Zorbel::DevTools
