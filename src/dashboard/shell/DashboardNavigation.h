#pragma once

#include "core/navigation/IStateMachine.h"
#include "platform/data/Enum.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel::Dashboard {

DATA_ENUM(ParentalDashboardScreens, None = 0, MathChallenge = 10, ProfileList = 20, Settings = 30, About = 40,
          ProfileDetail = 50, CheckupJaw = 60, ProfileCreation = 70, BetaTest = 80, ProfileEdition = 90, Exit = 100,
          TipSelection = 110, TipDetail = 120, TipList = 130, ConsentNeeded = 160, ToothbrushSelection = 170,
          NoToothbrush = 180, WorldMap = 190, DetailedProfileList = 200, Reminders = 210, ToothbrushDetail = 220);

DATA_ENUM(ParentalDashboardEvents, Initialize, Next, Back, GoToSettings, CreateProfile, EditProfile, GoToBetaTest,
          GoToProfiles, GoToTipSelection, GoToTipList, GoToToothbrushSelection, GoToNoToothbrush, GoToReminders,
          GoToToothbrushDetail);

using DashboardStateMachine = IStateMachine<ParentalDashboardScreens, ParentalDashboardEvents>;

/// What a screen hands to the next, as an event's extra bindings. The landing screen's controller asks for a
/// `ProfilePtr`, a `const ParentalDashboardScreens*` and a `const QDateTime&`.
///
///     Send(Event::Next, Handover{.profile = profile, .brushingDate = date});
struct Handover {
    Vantrel::ProfilePtr profile = {};
    std::optional<ParentalDashboardScreens> origin = {};
    std::optional<QDateTime> brushingDate = {};

    void operator()(di::Container& screen) const;
};

/// Sends what the parent asked for. An event that a precondition refuses is absorbed, as the precondition has said why.
void SendRequest(DashboardStateMachine& machine, ParentalDashboardEvents event, di::Installer extraBindings);

} // namespace Zorbel::Dashboard
