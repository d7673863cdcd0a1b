/*
 * Leads a player through the onboarding by tapping named buttons and waiting for the screen to
 * change. Sign-ups go through ReachSignUp, which like the logins starts with ReachWelcome; that
 * passes the start-up first if the onboarding is not on yet. Codes and links are read from the
 * outbox of the test backend, and the roads that complete a sign-up or login end in
 * WaitForNextScene.
 */
#include "support/roads/Onboarding.h"

#include "support/roads/Gate.h"
#include "support/roads/Startup.h"

namespace Zorbel::Testing {
namespace {

/// Taps a button that leads to another screen, and waits for that to be in view.
void MoveOn(Player& player, const QString& button) {
    // Remembered before the tap, because the wait ends when the name differs; a button that stays
    // on its screen cannot be used here.
    const QString screen = player.Screen();
    player.Tap(button);
    player.WaitUntil("the screen after " + screen, [&] { return player.Screen() != screen; });
    player.WaitFor("Onboarding/" + player.Screen());
}

void WaitForNextScene(Player& player) {
    player.WaitUntil("the onboarding to end", [&] { return player.Scene() != "Onboarding"; });
    player.WaitFor(player.Scene());
}

} // namespace

void ReachWelcome(Player& player) {
    if (player.Scene() != "Onboarding")
        PassStartup(player);
    player.WaitFor("Onboarding");
    while (player.Screen() != "Welcome")
        MoveOn(player, "Next");
}

void PickBirthday(Player& player, QDate birthday) {
    player.Tap("Birthday");
    // 5 March 2020 taps year_2020, month_3 and day_5, without leading zeros.
    player.Tap(QString("year_%1").arg(birthday.year()));
    player.Tap(QString("month_%1").arg(birthday.month()));
    player.Tap(QString("day_%1").arg(birthday.day()));
    player.Tap("PopupPrimary");
}

void ReachSignUp(Player& player, const Family& family) {
    ReachWelcome(player);
    MoveOn(player, "GetStarted");
    if (player.Screen() == "CalculationCheck")
        SolveGate(player);

    player.Type("Name", family.name);
    if (!family.birthday.isNull())
        PickBirthday(player, family.birthday);
    player.Tap("Color_" + family.color);
    player.Tap("Next");
    if (player.Sees("GuardianConsentPopup"))
        player.Tap("PopupPrimary");

    player.Tap(family.toothbrush);
    // Matches by the ending, so forms with different prefixes will do; Next is tapped on however
    // many screens come before.
    while (!player.Screen().endsWith("AccountCreation"))
        MoveOn(player, "Next");
}

void SignUpByEmailUnanswered(Player& player, const Family& family) {
    ReachSignUp(player, family);
    player.Type("Email", family.email);
    player.Type("EmailConfirmation", family.email);
    // Must be set before the tap, or the first request could get its answer.
    player.Backend().FailNext(
        {.method = "POST", .target = "account_no_password", .kind = Service::Fault::Kind::CutAfterStoring, .times = 2});
    player.Tap("CreateAccount");
    player.WaitToSee("TimeoutErrorPopup");
    player.Tap("PopupOk");
    player.Restart();
}

void EnterSmsCode(Player& player, const QString& phoneNumber) {
    // Counted before the request, so that a message from earlier in the test does not pass for the
    // new code.
    const auto sent = player.Backend().Outbox().size();
    player.Type("PhoneNumber", phoneNumber);
    player.Tap("SendCode");
    player.WaitUntil("the SMS", [&] { return player.Backend().Outbox().size() > sent; });
    player.Type("Code", QString::fromStdString(player.Backend().Outbox().back().code));
}

Service::Message ReachInbox(Player& player, const QString& email) {
    ReachWelcome(player);
    MoveOn(player, "GoToLogin");
    player.Type("Email", email);
    MoveOn(player, "Login");
    // Read after the screen has changed; the last entry is taken to be the e-mail just asked for.
    return player.Backend().Outbox().back();
}

void SignUpBySms(Player& player, const Family& family) {
    ReachSignUp(player, family);
    EnterSmsCode(player, family.phoneNumber);
    player.Tap("CreateAccount");
    WaitForNextScene(player);
}

void SignUpByEmail(Player& player, const Family& family) {
    ReachSignUp(player, family);
    player.Type("Email", family.email);
    player.Type("EmailConfirmation", family.email);
    MoveOn(player, "CreateAccount");
    player.Tap("Next");
    WaitForNextScene(player);
}

void LogInBySms(Player& player, const QString& phoneNumber) {
    ReachWelcome(player);
    MoveOn(player, "GoToLogin");
    EnterSmsCode(player, phoneNumber);
    player.Tap("Login");
    WaitForNextScene(player);
}

void LogInByMagicLink(Player& player, const QString& email) {
    // ReachInbox runs first, as part of an argument, so the link is handed over once the inbox
    // screen is reached.
    player.SetDevice("link", QString::fromStdString(ReachInbox(player, email).link));
    WaitForNextScene(player);
}

void LogInByTemporaryPassword(Player& player, const QString& email) {
    player.Type("Code", QString::fromStdString(ReachInbox(player, email).code));
    player.Tap("Login");
    WaitForNextScene(player);
}

} // namespace Zorbel::Testing
