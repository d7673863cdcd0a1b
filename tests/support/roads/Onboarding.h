#pragma once

#include "support/Player.h"

namespace Zorbel::Testing {

/// What a parent enters to sign up.
struct Family {
    QString name = "Mia";
    QString color = "pink";
    /// Picked on wheels that start at today, so it must not lie in the future. Not entered if null.
    QDate birthday{2020, 3, 5};
    /// The name of a `ToothbrushModel`; "None" for another toothbrush.
    QString toothbrush = "Zorbel_MTB_Yellow";
    QString email = "parent@example.org";
    QString phoneNumber = "13800138000";
};

/// From the start-up or the onboarding's first screen, past any notices, to the welcome screen. Each road below begins
/// with this one.
void ReachWelcome(Player& player);

/// To the flavour's sign-up form, with the reminders left as they are offered.
void ReachSignUp(Player& player, const Family& family = {});

// These end when the scene that follows the onboarding is in view. SMS is for the default flavour, e-mail for the
// others.

void SignUpBySms(Player& player, const Family& family = {});
void SignUpByEmail(Player& player, const Family& family = {});
/// An e-mail sign-up whose answer and its repeat are both lost, then a restart: the backend holds the account, and the
/// device what finishes it at the next login.
void SignUpByEmailUnanswered(Player& player, const Family& family = {});
void LogInBySms(Player& player, const QString& phoneNumber = Family().phoneNumber);
void LogInByMagicLink(Player& player, const QString& email = Family().email);
void LogInByTemporaryPassword(Player& player, const QString& email = Family().email);

// Shorter stretches

/// On the profile form.
void PickBirthday(Player& player, QDate birthday);
/// On either SMS form: has a code sent to the number, and types it in.
void EnterSmsCode(Player& player, const QString& phoneNumber);
/// To the inbox screen. Gives the e-mail that was sent.
Service::Message ReachInbox(Player& player, const QString& email = Family().email);

} // namespace Zorbel::Testing
