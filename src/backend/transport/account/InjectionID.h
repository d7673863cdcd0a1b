#pragma once

/// The ids of the SDK's named bindings, as in `di::Named<qint64, Webservices::InjectionID::kAccountID>`.
namespace Vantrel::Webservices::InjectionID {

// In an account's container.
/// `BackendAccount`: the reply of the login or sign-up. Not bound when the account is restored from the database.
inline constexpr char kInit[] = "Webservices.Init";
/// `qint64`.
inline constexpr char kAccountID[] = "Webservices.AccountID";
/// The profile facade's `Profiles`.
inline constexpr char kProfileList[] = "Webservices.ProfileList";

// In the app container, read from the current profile at each injection; not bound while there is none.
/// `int`, seconds.
inline constexpr char kBrushingDuration[] = "Webservices.BrushingDuration";
/// `bool`.
inline constexpr char kPauseToSpit[] = "Webservices.PauseToSpit";

/// `int`: the seconds below which a brushing is not uploaded. The brushing screens bind it.
inline constexpr char kMinBrushingDuration[] = "Webservices.MinBrushingDuration";

} // namespace Vantrel::Webservices::InjectionID
