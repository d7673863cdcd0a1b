/*
 * Lists the events that the onboarding reports and names the logger type that takes them. The
 * analytics decorators of the screens log them just before they pass a call on, or when a
 * controller announces a result.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "platform/data/Enum.h"

namespace Zorbel::Onboarding {

// Each entry carries its own number, so the order of the list does not matter and an entry can be
// added without shifting the others. One without a number would take its predecessor's plus one:
// placed after 111 it would become 112, which ScreenEngagement_GoToSignUp already has. The logger
// is typed on this enum, so events of the tutorial, which reuse some of these numbers, cannot be
// passed to it.
DATA_ENUM(OnboardingAnalyticsEvent, Unknown = 0, ScreenEngagement_GoToAgeCheck = 101,
          ScreenEngagement_GoToLoginFromHome = 102, ScreenEngagement_GoToLoginBeforeSigningUp = 103,
          ScreenEngagement_GoToGetStartedAfterInvalidUserId = 104, ScreenEngagement_GoToGetStartedBeforeLogingIn = 105,
          ScreenEngagement_GoToSignupAfterExistingUserId = 106, ScreenEngagement_GoToChildProfileCreation = 107,
          ScreenEngagement_GoToParentalZonePage = 108, ScreenEngagement_GoToBrushMounting = 109,
          ScreenEngagement_GoToCheckYourInbox = 110, ScreenEngagement_GoToBrushMountingCheck = 111,
          ScreenEngagement_GoToSignUp = 112, ScreenEngagement_ConfirmConsentNeeded = 121,
          ScreenEngagement_ConfirmToothbrush = 151, PopupEngagement_OpenExistingUserId = 203,
          PopupEngagement_OpenNonexistentUserId = 204, PopupDisengagement_CloseExistingUserId = 305,
          PopupDisengagement_CloseInvalidUserId = 306, OutsideAction_SendLoginCodeAgain = 407,
          OutsideAction_LoginWithPassword = 408, CheckboxCheck_OptinCommercialNews = 501,
          CheckboxCheck_OptoutCommercialNews = 502, PopupError_Ok_InvalidMagicLink = 601, PopupError_Ok_ErrorSync = 602,
          ScreenEngagement_ConfirmAccessToCamera = 701, ScreenEngagement_ConfirmAccessToGallery = 702,
          ScreenEngagement_ConfirmAccessToNotification = 703, ScreenEngagement_GoBackToBrushSelection = 801,
          ScreenEngagement_ContinueWithNoToothbrush = 802, ScreenEngagement_SignUp = 901, ScreenEngagement_Login = 902,
          ScreenEngagement_GoBackToWelcome = 1001, ScreenEngagement_GoBackToProfileCreation = 1002,
          ScreenEngagement_AskConsentPopup = 1010, ScreenEngagement_AskConsentPopupConfirm = 1011,
          ScreenEngagement_AskConsentPopupCancel = 1012, SliderSlide_WelcomeSlided = 1020,
          ScreenEngagement_EditReminder = 1030, ScreenEngagement_SaveReminders = 1040);

using OnboardingAnalytics = IAnalyticsEventLogger<OnboardingAnalyticsEvent>;

} // namespace Zorbel::Onboarding
