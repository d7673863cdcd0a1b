#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "platform/data/Enum.h"

namespace Zorbel::Dashboard {

// clang-format off
DATA_ENUM(ParentalDashboardAnalyticsEvent,
    Unknown = 0,
    ScreenEngagement_GoToSettings = 10,
    ScreenEngagement_GoBackToSettings = 11,
    ScreenEngagement_GetMyPersonalData = 20,
    ScreenEngagement_RequestUserDataSuccess = 21,
    ScreenEngagement_RequestUserDataError = 22,
    ScreenEngagement_LogOut = 30,
    ScreenEngagement_GoToTermsOfUse = 40,
    ScreenEngagement_GoToPrivacyPolicy = 50,
    ScreenEngagement_GoToAbout = 60,
    ScreenEngagement_GoToVantrelWebsite = 61,
    ScreenEngagement_ContactUS = 70,
    ScreenEngagement_GoToConfirmationPopup = 80,
    ScreenEngagement_DeleteMyAccount = 90,
    ScreenEngagement_ClosePopUp = 91,
    ScreenEngagement_GoToProfilesSuccess = 100,
    ScreenEngagement_GoToProfilesfail = 101,
    ScreenEngagement_GoBackToProfiles = 102,
    ScreenEngagement_GoToProfileDetail = 110,
    ScreenEngagement_GoToCheckup = 120,
    ScreenEngagement_GoToPreviousBrushing = 130,
    ScreenEngagement_GoToNextBrushing = 131,
    ScreenEngagement_GoBackToProfileDetail = 132,
    ScreenEngagement_GoToProfileEdition = 140,
    ScreenEngagement_EditProfile = 141,
    ScreenEngagement_DeleteProfile = 143,
    ScreenEngagement_GoToProfileDeletionPopup = 144,
    ScreenEngagement_CancelProfileDeletion = 145,
    ScreenEngagement_DeleteProfileNoInternetCancel = 146,
    ScreenEngagement_DeleteProfileNoInternetTryAgain = 147,
    ScreenEngagement_EditProfileNoInternetCancel = 148,
    ScreenEngagement_GoToTipSelection = 150,
    ScreenEngagement_GoBackToTipSelection = 151,
    ScreenEngagement_GoToTipDetail = 160,
    ScreenEngagement_GoBackToTroubleshoot = 161,
    ScreenEngagement_GoBackToHowToPlay = 162,
    ScreenEngagement_GoToTroubleshoot = 170,
    ScreenEngagement_GoToHowToPlay = 171,
    ScreenEngagement_GoToToothbrushSelection = 180,
    ScreenEngagement_SelectToothbrush = 181,
    ScreenEngagement_ConfirmToothbrushSelection = 182,
    ScreenEngagement_GoBackToToothbrushSelection = 183,
    ScreenEngagement_ContinueWithNoToothbrush = 184,
    ScreenEngagement_GoToMathChallenge = 190,
    ScreenEngagement_GoBackToHome = 200,
    ScreenEngagement_GoToProfileCreation = 210,
    ScreenEngagement_CreateProfile = 220,
    ScreenEngagement_GoToHelp = 230,
    ScreenEngagement_RequestParentalConsentEmail = 240,
    ScreenEngagement_ChangeEmailAddress = 241,
    ScreenEngagement_AskConsentPopup = 250,
    ScreenEngagement_AskConsentPopupConfirm = 251,
    ScreenEngagement_AskConsentPopupCancel = 252,
    ScreenEngagement_ConfirmCompatibleToothbrushSelection = 253,
    ScreenEngagement_GoToReminders = 260,
    ScreenEngagement_GoToAppRating = 270,
    ScreenEngagement_ReleaseNoteConfirmed = 280,
    ScreenEngagement_EditReminder = 290,
    ScreenEngagement_GoToHalvencoShop = 300,
    ScreenEngagement_EditLanguage = 310,
    ScreenEngagement_EditCountry = 311,
    ScreenEngagement_GoToToothbrushDetail = 320,
    ScreenEngagement_BuyReplacementToothbrush = 321,
    ScreenEngagement_ReplaceToothbrush = 322,
    ScreenEngagement_CloseRemindersNotificationPopup = 330,
    ScreenEngagement_RemindersPopupShowAgain = 331,
    ScreenEngagement_RemindersPopupDoNotShowAgain = 332,
    ScreenEngagement_ToggleCellular = 340,
    ScreenEngagement_ToggleMusic = 341);
// clang-format on

using DashboardLogger = IAnalyticsEventLogger<ParentalDashboardAnalyticsEvent>;

/// Logs `event` with an underscore and `context` appended to its name.
void LogWithContext(DashboardLogger& logger, ParentalDashboardAnalyticsEvent event, const QString& context);

} // namespace Zorbel::Dashboard
