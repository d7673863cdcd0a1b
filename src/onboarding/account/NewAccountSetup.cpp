#include "onboarding/account/NewAccountSetup.h"

#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IRemindersFacade.h"
#include "backend/transport/account/SyncConfig.h"
#include "backend/transport/dates/BackendDateParser.h"
#include "backend/transport/http/BackendExceptions.h"
#include "core/notifications/GameNotifications.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "onboarding/account/Checkers.h"
#include "onboarding/flow/OnboardingControllerState.h"
#include "platform/data/Json.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "ui/errors/StorageFullNotice.h"
#include "ui/releasenotes/ReleaseNotes.h"

#include <QCryptographicHash>

namespace Zorbel::Onboarding {
namespace {

constexpr char kUnansweredSignUp[] = "UnansweredSignUp";

struct KeptReminder {
    QString type;
    QString title;
    QString text;
    QDateTime time;
    bool active = false;
    DATA_FIELDS(type, title, text, time, active)
};

/// What finishing a sign-up that got no answer takes, kept across a restart: its SMS code only as a digest.
struct KeptSignUp {
    QString identifier;
    QString codeDigest;
    bool sendsBirthday = false;
    QString profileName;
    QString favoriteColor;
    std::optional<QDate> birthday;
    QString toothbrushModel;
    std::vector<KeptReminder> reminders;
    DATA_FIELDS(identifier, codeDigest, sendsBirthday, profileName, favoriteColor, birthday, toothbrushModel, reminders)
};

QString DigestOf(const QString& code) {
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

NewAccountSetup::NewAccountSetup(OnboardingControllerState& state, Vantrel::IAccountConnectionService& connection,
                                 IReactiveGameProgressRepository& progress, IReleaseNoteController& releaseNotes,
                                 BrushReplacementNotificationScheduler& brushReplacement,
                                 Vantrel::INotificationScheduler& notifications,
                                 Vantrel::IPersistentKeyValueStorage& prefs, StorageFullNotice& notice,
                                 engine::Storage& storage)
    : state_(state), connection_(connection), progress_(progress), releaseNotes_(releaseNotes),
      brushReplacement_(brushReplacement), notifications_(notifications), prefs_(prefs), notice_(notice),
      storage_(storage) {
    if (!state_.unansweredSignUp)
        Restore();
}

bool NewAccountSetup::Keep(const SignUpRequest& request) {
    const int refusals = storage_.Refusals();
    KeptSignUp kept{.identifier = request.identifier,
                    .codeDigest = request.code,
                    .sendsBirthday = request.sendsBirthday,
                    .profileName = state_.profileName,
                    .favoriteColor = state_.favoriteColor,
                    .birthday = state_.birthday,
                    .toothbrushModel = data::EnumName(state_.toothbrushModel)};
    for (const auto& [type, reminder] : state_.reminders)
        kept.reminders.push_back({data::EnumName(type), reminder.title, reminder.text, reminder.time, reminder.active});
    prefs_.SetString(kUnansweredSignUp, QString::fromUtf8(data::Serialize(kept)));
    return storage_.Refusals() == refusals;
}

void NewAccountSetup::Restore() {
    if (!prefs_.HasKey(kUnansweredSignUp))
        return;
    try {
        const auto kept = data::Deserialize<KeptSignUp>(prefs_.GetString(kUnansweredSignUp, {}).toUtf8());
        state_.unansweredSignUp = SignUpRequest{kept.identifier, kept.codeDigest, kept.sendsBirthday};
        // What the family has entered again since the restart is what it wants now.
        if (!state_.profileName.isEmpty())
            return;
        state_.profileName = kept.profileName;
        state_.favoriteColor = kept.favoriteColor;
        state_.birthday = kept.birthday;
        state_.toothbrushModel =
            data::EnumFromName<Vantrel::ToothbrushModel>(kept.toothbrushModel).value_or(state_.toothbrushModel);
        for (const KeptReminder& reminder : kept.reminders) {
            if (const auto type = data::EnumFromName<Vantrel::NotificationType>(reminder.type))
                state_.reminders[*type] = {reminder.title, reminder.text, reminder.time, reminder.active};
        }
    } catch (const data::JsonError&) {
        Forget();
    }
}

void NewAccountSetup::Forget(host::Sync sync) {
    if (prefs_.HasKey(kUnansweredSignUp))
        prefs_.DeleteKey(kUnansweredSignUp, sync);
}

rx::Observable<> NewAccountSetup::Create(const std::function<rx::Observable<Vantrel::AccountPtr>(const SetUp&)>& create,
                                         SignUpRequest request) {
    if (!request.code.isEmpty())
        request.code = DigestOf(request.code);
    const bool birthdaySent = request.sendsBirthday;
    // A new account has one profile, which is the current one.
    const auto creation = create([this, birthdaySent] {
                              SetUpNewAccount(*connection_.Profiles().Value()->CurrentProfile().Value(), birthdaySent);
                          })
                              .AsUnit()
                              .Do([this] { state_.unansweredSignUp.reset(); })
                              .DoOnError([this, request](const rx::Error& error) {
                                  // Either way the backend may hold the account: a full disk fails the creation only
                                  // once it has answered, when the device could not keep that answer.
                                  if (Vantrel::WentUnanswered(error) || rx::ErrorAs<engine::StorageFull>(error))
                                      state_.unansweredSignUp = request;
                                  else if (state_.unansweredSignUp) // An earlier one is still to be finished.
                                      Keep(*state_.unansweredSignUp);
                                  else
                                      Forget();
                              });
    // Kept before it is sent, so that the login that finishes a sign-up whose answer the device could not keep finds
    // it also after a restart. Nothing is sent that could not be.
    const auto keptFirst = rx::Defer([=, this] {
        return Keep(request) ? creation
                             : rx::Throw<rx::Unit>(engine::StorageFullError("The sign-up could not be kept"));
    });
    return notice_.KeepsAsItSends(nullptr, FamilyChange::SignUp, keptFirst);
}

bool NewAccountSetup::MayHaveMade(const QString& identifier, const QString& code) const {
    const auto& request = state_.unansweredSignUp;
    return request && request->identifier == identifier && request->code == DigestOf(code);
}

rx::Observable<> NewAccountSetup::LogIn(const std::function<rx::Observable<Vantrel::AccountPtr>(const SetUp&)>& login) {
    return rx::Defer([=, this] {
        state_.signUpFinishedByLogin = false;
        if (!state_.unansweredSignUp)
            return login({}).AsUnit();
        const auto finishing = login([this] { FinishSignUp(); }).AsUnit().DoOnError([this](const rx::Error&) {
            state_.signUpFinishedByLogin = false;
        });
        return notice_.KeepsAsItSends(nullptr, FamilyChange::SignUp, finishing);
    });
}

void NewAccountSetup::FinishSignUp() {
    // Before the first sync, as right after a sign-up, so that the sync sends what was chosen rather than defaults.
    // A login whose sync fails is logged out, and the next one does this again.
    state_.signUpFinishedByLogin = MadeByUnansweredSignUp();
    if (state_.signUpFinishedByLogin)
        SetUpNewAccount(*connection_.Profiles().Value()->Profiles()[0], state_.unansweredSignUp->sendsBirthday);
}

bool NewAccountSetup::MadeByUnansweredSignUp() const {
    const auto& request = state_.unansweredSignUp;
    const auto account = connection_.CurrentAccount().Value();
    if (!request || !account)
        return false;
    const bool sameIdentifier =
        account->Email().compare(request->identifier, Qt::CaseInsensitive) == 0 ||
        PhoneAndValidationCodeChecker::SamePhoneNumber(account->PhoneNumber(), request->identifier);
    // Only as the sign-up would have made it: an account of one child, of the name entered here. A family that had an
    // account before keeps it as it was.
    const auto& children = connection_.Profiles().Value()->Profiles();
    return sameIdentifier && children.Count() == 1 && children[0]->Name().Value() == state_.profileName;
}

void NewAccountSetup::SetUpNewAccount(Vantrel::IProfile& child, bool birthdaySent) {
    // Some writers keep what they had and say so only to the storage.
    storage_.Whole([&] {
        Apply(child, birthdaySent);
        // The record that finishes the sign-up goes with it: one left behind would set the account up again at a later
        // login into it.
        Forget(host::Sync::Gathered);
        storage_.Stage();
    });
}

void NewAccountSetup::Apply(Vantrel::IProfile& child, bool birthdaySent) {
    progress_.Fetch().favoriteColor.Set(state_.favoriteColor);
    releaseNotes_.SetLastUpdatedVersion();

    // Once started, the upload belongs to the account, and the next sync makes up for a failure.
    const auto started =
        connection_.Profiles().Value()->SetToothbrushModel(child, state_.toothbrushModel).CatchIgnore().Subscribe();
    brushReplacement_.ScheduleNotification(child);
    // Otherwise the birthday stays on the device until the parent has given consent.
    if (state_.birthday && !birthdaySent)
        prefs_.SetString(Vantrel::SyncConfig::LocalBirthdateKey,
                         Vantrel::BackendDateParser::ToBackendDateString(*state_.birthday), host::Sync::Gathered);
    SaveReminders();
}

void NewAccountSetup::SaveReminders() {
    constexpr int kWholeAccount = 0;
    for (const auto& [type, reminder] : state_.reminders) {
        connection_.Reminders().Value()->Save(reminder.time, type, reminder.active);
        if (reminder.active)
            notifications_.ScheduleNotification(static_cast<int>(type), reminder.title, reminder.text, reminder.time,
                                                true, kWholeAccount);
    }
}

void NewAccountSetupInstaller(di::Container& container) {
    ReleaseNoteInstaller(container);
    container.Bind<NewAccountSetup>();
}

} // namespace Zorbel::Onboarding
