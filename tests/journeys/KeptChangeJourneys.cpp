#include "backend/session/IAccountConnectionService.h"
#include "backend/session/IRemindersFacade.h"
#include "core/assets/GameContent.h"
#include "core/brushing/BrushingPayloads.h"
#include "core/brushing/BrushingReward.h"
#include "core/brushing/PendingReward.h"
#include "core/progress/ReactiveGameProgressRepository.h"
#include "foundation/localization/Language.h"
#include "foundation/notifications/NotificationScheduler.h"
#include "foundation/preferences/KeyValueStorage.h"
#include "foundation/preferences/Toggles.h"
#include "platform/data/Enum.h"
#include "platform/data/Json.h"
#include "platform/engine/storage/Storage.h"
#include "playerdata/profiles/IProfileFacade.h"
#include "playerdata/profiles/ToothbrushModel.h"
#include "rewards/missions/MissionsPayload.h"
#include "support/TestPlayer.h"
#include "support/roads/Dashboard.h"
#include "support/roads/Onboarding.h"
#include "support/roads/Rewards.h"
#include "support/roads/Shopping.h"
#include "support/roads/Startup.h"
#include "support/roads/WorldMap.h"

#include "ui/errors/StorageFullNotice.h"
#include "ui/forms/Fields.h"
#include <QDirIterator>
#include <QFile>

namespace Zorbel::Testing {
namespace {

using Service::Fault;
using testing::Contains;

/// One change that the family makes, from the screen on which it is made. What is stored of it, and what the screen
/// shows of it, are read as the same words: `before` until it is kept, `after` once it is.
struct Road {
    GameProgress progress;
    QStringList preferences;
    /// From the home scene of a fresh start to the screen of the change.
    std::function<void(Player&)> open;
    std::function<void(Player&)> make;
    /// What the screen shows of the change once it has been made, or tried.
    std::function<QString(Player&)> shown;
    /// What the game holds of it after a start.
    std::function<QString(Player&)> stored;
    QString before;
    QString after;
    /// Whether what is stored is read with the device offline.
    bool offline = false;
    /// Whether the game starts with no account, at the onboarding.
    bool signedOut = false;
    /// Whether a change that was not kept is left for the next start to finish, as a reward that the brushing left.
    bool finishedAtStart = false;
};

ReactiveGameProgress& Progress(Player& player) {
    return player.Resolve<IReactiveGameProgressRepository>().Fetch();
}

Vantrel::IProfile& Child(Player& player) {
    return *player.Resolve<Vantrel::IProfileFacade>().CurrentProfile().Value();
}

/// Whether the switch that the control of that name belongs to shows on.
bool IsOn(Player& player, const QString& control) {
    for (const QQuickItem* item = &player.WaitToSee(control); item; item = item->parentItem()) {
        if (const auto* radio = qobject_cast<const RadioButton*>(item))
            return radio->checked();
    }
    return false;
}

QString Pair(qint64 first, qint64 second) {
    return QString("%1 %2").arg(first).arg(second);
}

void OpenSettings(Player& player) {
    OpenDashboard(player);
    player.Tap("SettingsTab");
    player.WaitFor("ParentalDashboard/Settings");
}

std::function<void(Player&)> InTheShop(const QString& kind, const QString& item) {
    return [=](Player& player) {
        player.JumpTo(ZorbelNavigationScenes::Shop);
        PickGear(player, kind, item);
    };
}

/// The roads of each change: `roads[change] = road` adds one more.
struct RoadsByChange : std::multimap<FamilyChange, Road> {
    Road& operator[](FamilyChange change) { return emplace(change, Road{})->second; }
};

RoadsByChange Roads() {
    using enum FamilyChange;
    const auto jaw = [](Player& player) { return Progress(player).equippedJawId.Value().value_or(""); };
    RoadsByChange roads;
    roads[ClaimMission] = {
        .progress = {.brushCount = 1},
        .open =
            [](Player& player) {
                Rewards::MissionsSetup setup{.worlds = {&player.Resolve<GameContent>().FirstWorld()}};
                player.JumpTo(ZorbelNavigationScenes::Missions, Rewards::MissionsPayload(setup));
                player.WaitFor("Missions/Missions");
            },
        .make = [](Player& player) { player.Tap("Claim_BrushOneTime"); },
        .shown =
            [](Player& player) {
                return Pair(player.TextOf("DiamondHUD").toInt(), player.Sees("Mission_BrushTwoTimes"));
            },
        .stored =
            [](Player& player) {
                return Pair(Progress(player).diamonds.Value(),
                            Progress(player).completedMissions.ContainsKey("BrushOneTime"));
            },
        .before = "0 0",
        .after = "50 1",
    };
    using enum Starfish;
    roads[FindStarfish] = {
        .progress = {.diamonds = 5, .starfishes = {{"Bathroom", First | Second | Third | Fourth}}},
        .preferences = {"DailyRewardEnabled=0"},
        .open =
            [](Player& player) {
                PlayToTheMap(player);
                OpenIsland(player, "Bathroom");
            },
        .make = [](Player& player) { TapStarfish(player, 5); },
        .shown =
            [](Player& player) {
                return player.TextOf("Starfishes") + (player.Sees("StarfishReward") ? " 155" : " 5");
            },
        .stored =
            [](Player& player) {
                const Starfish* found = Progress(player).starfishes.Find("Bathroom");
                return QString("%1/5 %2").arg(found ? Count(*found) : 0).arg(Progress(player).diamonds.Value());
            },
        .before = "4/5 5",
        .after = "5/5 155",
    };
    roads[CountTheDay] = {
        .open = [](Player&) {},
        .make =
            [](Player& player) {
                player.Tap("Play");
                player.WaitUntil("the way out of Home", [&] { return player.Scene() != "Home"; });
            },
        .shown = [](Player& player) { return player.Scene() == "DailyReward" ? QString("1 20") : QString("0 0"); },
        .stored =
            [](Player& player) {
                return Pair(Progress(player).connectionStreak.Value(), Progress(player).diamonds.Value());
            },
        .before = "0 0",
        .after = "1 20",
    };
    roads[Buy] = {
        .progress = {.diamonds = 1000},
        .open = InTheShop("Mask", "Shop_Kitten"),
        .make = [](Player& player) { player.Tap("Buy"); },
        .shown = [](Player& player) { return QString(player.Sees("Price_Shop_Kitten") ? "no" : "yes"); },
        .stored =
            [](Player& player) {
                const bool owned = Progress(player).shopUnlockedMasks.Contains("Shop_Kitten");
                return QString(owned ? "yes" : "no") + (owned == (Progress(player).diamonds.Value() < 1000) ? "" : "?");
            },
        .before = "no",
        .after = "yes",
    };
    roads[Equip] = {
        .progress = {.shopUnlockedJaws = {"Jaw_Dino"}, .purchasedItems = {{"Jaw_Dino", 500}}},
        .open = InTheShop("Jaw", "Jaw_Dino"),
        .make = [](Player& player) { player.Tap("Equip"); },
        .shown = [](Player& player) { return QString(player.Sees("Equip") ? "" : "Jaw_Dino"); },
        .stored = [jaw](Player& player) { return jaw(player) == "Jaw_Dino" ? QString("Jaw_Dino") : QString(); },
        .before = "",
        .after = "Jaw_Dino",
    };
    roads[BrushingGoal] = {
        .open = [](Player& player) { OpenDashboard(player); },
        .make = [](Player& player) { player.Tap("DurationPlus"); },
        .shown = [](Player& player) { return player.TextOf("Duration"); },
        .stored =
            [](Player& player) {
                const int seconds = Child(player).BrushingDuration().Value();
                return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
            },
        .before = "2:00",
        .after = "2:10",
    };
    roads[SettingsSwitch] = {
        .open = OpenSettings,
        .make = [](Player& player) { player.Tap("MusicRow"); },
        .shown = [](Player& player) { return QString(IsOn(player, "Music") ? "on" : "off"); },
        .stored =
            [](Player& player) { return QString(player.Resolve<Vantrel::MusicToggle>().Enabled() ? "on" : "off"); },
        .before = "on",
        .after = "off",
    };
    roads[SettingsChoice] = {
        .open = OpenSettings,
        .make =
            [](Player& player) {
                player.Tap("Language");
                player.Tap("Language_global/languages/RU");
                player.Tap("PopupPrimary");
            },
        .shown = [](Player& player) { return QString(player.Reads("Language") ? "ENG" : "RU"); },
        .stored =
            [](Player& player) {
                const auto language = player.Resolve<Vantrel::ICurrentLanguageProvider>().CurrentLanguage().Value();
                return QString(language == Vantrel::Language::ENG ? "ENG" : "RU");
            },
        .before = "ENG",
        .after = "RU",
    };
    // The switch is in the database and the schedule in a file of the device's own. The screen, the stored switch and
    // the file must agree after each try; the start that reads them again would mend a file that does not.
    const auto reminder = [](Player& player, std::optional<bool> shown) {
        const auto& reminders = *player.Resolve<Vantrel::IAccountConnectionService>().Reminders().Value();
        const bool stored = std::ranges::any_of(reminders.Reminders(), &Vantrel::DailyReminder::active);
        const data::Json file = data::ReadJsonFile(player.DataFolder() + "/notifications.json");
        const bool scheduled =
            std::ranges::any_of(file, [](const data::Json& each) { return each.value("repeatsDaily", false); });
        const auto word = [](bool on) { return QString(on ? "on" : "off"); };
        if (shown.value_or(stored) == stored && stored == scheduled)
            return word(stored);
        return QString("shown %1, stored %2, scheduled %3")
            .arg(word(shown.value_or(stored)), word(stored), word(scheduled));
    };
    roads[Reminder] = {
        .open =
            [](Player& player) {
                OpenSettings(player);
                player.Tap("Reminders");
                player.WaitFor("ParentalDashboard/Reminders");
            },
        .make = [](Player& player) { player.Tap("EveningSwitch"); },
        .shown = [reminder](Player& player) { return reminder(player, IsOn(player, "EveningSwitch")); },
        .stored = [reminder](Player& player) { return reminder(player, std::nullopt); },
        .before = "off",
        .after = "on",
    };
    roads[Rename] = {
        .open =
            [](Player& player) {
                OpenDashboard(player);
                player.Tap("Details");
                player.Type("Name", "Maya");
            },
        .make = [](Player& player) { player.Tap("Save"); },
        .shown =
            [](Player& player) {
                return player.Screen() == "ProfileEdition" ? QString("Mia") : Child(player).Name().Value();
            },
        .stored = [](Player& player) { return Child(player).Name().Value(); },
        .before = "Mia",
        .after = "Maya",
    };
    // The choice is in the database and the new brush head's reminder in the device's notifications. A day has passed
    // since the last choice, so that the reminder tells the two apart.
    const auto toothbrush = [](Player& player) {
        const int id = static_cast<int>(Vantrel::NotificationType::BrushReplacement);
        const auto due = player.Resolve<Vantrel::INotificationScheduler>().ScheduledTime(id, Child(player).ID());
        const bool reminded = due && due->date() == player.Clock().Now().date().addMonths(3);
        return ToBackendString(Child(player).BrushModel().Value()) + (reminded ? " reminded" : "");
    };
    roads[Toothbrush] = {
        .open =
            [](Player& player) {
                player.Clock().Advance(std::chrono::hours(24));
                OpenDashboard(player);
                player.Tap("Toothbrush");
                player.Tap("ToothbrushType");
                player.Tap("Zorbel_Pro_ETB_Yellow");
            },
        .make = [](Player& player) { player.Tap("Confirm"); },
        .shown =
            [toothbrush](Player& player) {
                // Still choosing: nothing is said to be kept.
                return player.Screen() == "ToothbrushSelection" ? QString("zorbel_mtb_yellow") : toothbrush(player);
            },
        .stored = toothbrush,
        .before = "zorbel_mtb_yellow",
        .after = "zorbel_pro_etb_yellow reminded",
    };
    // The device's gallery has the photo, and the game its own copy.
    const auto photos = [](Player& player) {
        int count = 0;
        for (QDirIterator each(player.DataFolder(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
             each.hasNext(); each.next())
            ++count;
        return QString::number(count);
    };
    roads[Photo] = {
        .progress = {.unlockedMasks = {"Jungle_Tiger"}},
        .open =
            [](Player& player) {
                player.JumpTo(ZorbelNavigationScenes::ShopPhotobooth);
                player.WaitUntil("the booth", [&] { return player.Look().Named("World_Shop", true); });
                TakePhoto(player);
            },
        .make = [](Player& player) { player.Tap("Save"); },
        .shown = [](Player& player) { return QString(player.Sees("Thumbnail") ? "2" : "0"); },
        .stored = photos,
        .before = "0",
        .after = "2",
    };
    // The backend makes the child, and the device stores him as the reply comes: a child that it could not store is
    // read from the device alone, for the next sync brings him from the backend, as the next start shows the family.
    const auto children = [](Player& player) {
        QStringList names;
        for (const auto& child : player.Resolve<Vantrel::IProfileFacade>().Profiles().Items())
            names.append(child->Name().Value());
        return names.join(", ");
    };
    roads[AddChild] = {
        .open =
            [children](Player& player) {
                OpenDashboard(player);
                if (children(player).contains("Leo"))
                    return;
                player.Tap("AddChild");
                player.Type("Name", "Leo");
                player.Tap("Color_purple");
            },
        .make =
            [](Player& player) {
                if (player.Screen() == "ProfileCreation")
                    player.Tap("Validate");
            },
        .shown = [children](Player& player) { return player.Screen() == "ProfileCreation" ? "Mia" : children(player); },
        .stored = children,
        .before = "Mia",
        .after = "Mia, Leo",
        .offline = true,
    };
    roads[FavoriteColor] = {
        .progress = {.favoriteColor = QString("red")},
        .open = [](Player&) {},
        .make =
            [](Player& player) {
                player.Tap("Profile_Mia");
                player.Tap("Color_cyan");
                player.Tap("PopupPrimary");
            },
        .shown = [](Player& player) { return Progress(player).favoriteColor.Value().value_or(""); },
        .stored = [](Player& player) { return Progress(player).favoriteColor.Value().value_or(""); },
        .before = "red",
        .after = "cyan",
    };
    // The new account is stored with the colour, the toothbrush with its brush head's reminder, and the reminders
    // as they were offered, each on the device's schedule too. One that the device could not keep is finished by a
    // login into it, as the family is offered.
    const auto signedUp = [](Player& player) {
        const auto& connection = player.Resolve<Vantrel::IAccountConnectionService>();
        if (!connection.CurrentAccount().Value())
            return QString("none");
        const int id = static_cast<int>(Vantrel::NotificationType::BrushReplacement);
        const auto& reminders = *connection.Reminders().Value();
        const auto on = std::ranges::count_if(reminders.Reminders(), &Vantrel::DailyReminder::active);
        const auto& scheduled = player.App().Host().notifications.Scheduled();
        const auto daily = std::ranges::count_if(scheduled, [](const auto& each) { return each.second.repeatsDaily; });
        const bool reminded =
            player.Resolve<Vantrel::INotificationScheduler>().ScheduledTime(id, Child(player).ID()).has_value();
        // The record that finishes a sign-up would set the account up again at a later login.
        const bool unfinished = player.Resolve<Vantrel::IPersistentKeyValueStorage>().HasKey("UnansweredSignUp");
        return QString("%1 %2 %3/%4%5%6")
            .arg(Progress(player).favoriteColor.Value().value_or(""),
                 ToBackendString(Child(player).BrushModel().Value()))
            .arg(on)
            .arg(daily)
            .arg(reminded ? " reminded" : "", unfinished ? " unfinished" : "");
    };
    roads[SignUp] = {
        .open =
            [](Player& player) {
                ReachSignUp(player, {.color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"});
                player.Type("Email", Family().email);
                player.Type("EmailConfirmation", Family().email);
            },
        .make =
            [](Player& player) {
                player.Tap("CreateAccount");
                player.WaitUntil("an answer", [&] {
                    return player.Screen() != "AccountCreation" || !player.Look().Popup().isEmpty();
                });
                player.Wait(1); // for any word of a later write that was refused
                if (player.Look().Popup() == "AccountExistsPopup") {
                    player.Tap("PopupPrimary");
                    player.Tap("Login");
                    player.WaitFor("Onboarding/CheckInbox");
                    player.SetDevice("link", QString::fromStdString(player.Backend().Outbox().back().link));
                } else if (player.Screen() == "ConsentNeeded" && player.Look().Popup().isEmpty()) {
                    player.Tap("Next");
                } else {
                    return;
                }
                player.WaitUntil("the onboarding to end", [&] { return player.Scene() != "Onboarding"; });
            },
        .shown =
            [signedUp](Player& player) {
                return player.Screen() == "AccountCreation" ? QString("none") : signedUp(player);
            },
        .stored = signedUp,
        .before = "none",
        .after = "green zorbel_pro_etb_yellow 3/3 reminded",
        .signedOut = true,
    };
    // The login that finishes a sign-up whose answer was lost, after a restart, stores that sign-up with it.
    roads[SignUp] = {
        .open =
            [](Player& player) {
                if (player.Backend().Requests("POST", "account_no_password").empty())
                    SignUpByEmailUnanswered(player, {.color = "green", .toothbrush = "Zorbel_Pro_ETB_Yellow"});
                ReachWelcome(player);
                player.Tap("GoToLogin");
                player.Type("Email", Family().email);
            },
        .make =
            [](Player& player) {
                const auto sent = player.Backend().Outbox().size();
                player.Tap("Login");
                player.WaitFor("Onboarding/CheckInbox");
                // A request whose key the device kept from a run before is answered again without a new e-mail.
                player.Wait(2);
                if (player.Backend().Outbox().size() == sent)
                    player.Tap("SendAgain");
                player.WaitUntil("the link", [&] { return player.Backend().Outbox().size() > sent; });
                player.SetDevice("link", QString::fromStdString(player.Backend().Outbox().back().link));
                player.WaitUntil("an answer",
                                 [&] { return player.Scene() != "Onboarding" || !player.Look().Popup().isEmpty(); });
            },
        .shown =
            [signedUp](Player& player) { return player.Scene() == "Onboarding" ? QString("none") : signedUp(player); },
        .stored = signedUp,
        .before = "none",
        .after = "green zorbel_pro_etb_yellow 3/3 reminded",
        .signedOut = true,
    };
    // The brushing has ended and kept its reward, a mask and 130 diamonds for two stars, for the score to pay. What
    // the family sees of it is the child's card at Home, and the gift if it was opened.
    const auto reward = [](Player& player) {
        const IWorldDescriptor& world = player.Resolve<GameContent>().FirstWorld();
        return BrushingReward{.collectedDiamonds = 130, .maskGift = world.MaskDescriptors().front()};
    };
    roads[PayTheBrushing] = {
        .progress = {.diamonds = 350},
        .open =
            [reward](Player& player) {
                player.Resolve<PendingRewards>().Keep(Child(player).ID(), reward(player),
                                                      player.Resolve<GameContent>().FirstWorld(), 1);
            },
        .make =
            [reward](Player& player) {
                const GameContent& content = player.Resolve<GameContent>();
                player.JumpTo(ZorbelNavigationScenes::Reward,
                              RewardPayload(std::make_shared<BrushingReward>(reward(player)), content.FirstWorld(),
                                            content.DefaultJaw(), 1));
                player.WaitFor("Reward/Score");
                player.WaitUntil(
                    "the score to end", [&] { return player.Screen() != "Score"; }, 60);
            },
        .shown =
            [](Player& player) {
                const bool opened = player.Screen() != "ShareYourSmile";
                if (opened)
                    WatchRewards(player);
                player.Tap("Home");
                player.WaitFor("Home");
                return player.TextOf("Profiles") + (opened ? " mask" : "");
            },
        .stored =
            [reward](Player& player) {
                const IMaskDescriptor& mask = *reward(player).maskGift;
                const bool unlocked = Progress(player).unlockedMasks.Contains(mask.Identifier());
                int stars = 0;
                for (const auto& [world, progress] : Progress(player).progression.Items())
                    stars += progress.Stars();
                return QString("%1 %2 %3%4")
                    .arg(Child(player).Name().Value())
                    .arg(Progress(player).diamonds.Value())
                    .arg(stars)
                    .arg(unlocked ? " mask" : "");
            },
        .before = "Mia 350 0",
        .after = "Mia 480 2 mask",
        .finishedAtStart = true,
    };
    return roads;
}

void StartAgain(Player& player, const Road& road) {
    player.Restart();
    PassStartup(player);
    road.open(player);
}

QString Stored(Player& player, const Road& road, bool onAFullDisk = false) {
    player.SetDevice("network", road.offline ? "none" : "wifi");
    if (onAFullDisk)
        player.RestartOnAFullDisk();
    else
        player.Restart();
    PassStartup(player);
    const QString stored = road.stored(player);
    player.SetDevice("network", "wifi");
    return stored;
}

// Each change that the family can make, with its first write refused, then its second, and so on until it makes no
// more writes than that: after each, what is stored is all of it or none, the screen shows what is stored, nothing
// failed, and once there is room the same change is kept.
// One test for each change, so that they run side by side; a change added later is walked without a new test.
class EveryFamilyChange : public testing::TestWithParam<FamilyChange> {};

TEST_P(EveryFamilyChange, IsKeptWholeOrNotAtAllWhicheverWriteIsRefused) {
    const RoadsByChange roads = Roads();
    const FamilyChange change = GetParam();
    const QString name = data::EnumName(change);
    const auto [first, end] = roads.equal_range(change);
    if (first == end)
        ADD_FAILURE() << "No road makes " << name.toStdString();
    for (auto road = first; road != end; ++road)
        for (int refused = 1;; ++refused) {
            SCOPED_TRACE(QString("%1 (road %2) with write %3 refused")
                             .arg(name)
                             .arg(std::distance(first, road) + 1)
                             .arg(refused)
                             .toStdString());
            TestPlayer player({.preferences = road->second.preferences + QStringList{"AppFlavour=Zorbel"}});
            if (!road->second.signedOut)
                StartAtHome(player, {.profiles = {ChildWith(road->second.progress)}});
            road->second.open(player);
            std::vector<FamilyChange> made;
            rx::Lifetime listening;
            player.Resolve<StorageFullNotice>().Made().Subscribe(listening,
                                                                 [&](FamilyChange is) { made.push_back(is); });
            auto& storage = player.Resolve<engine::Storage>();
            const int refusals = storage.Refusals();
            storage.RefuseFrom(refused);
            road->second.make(player);
            player.Wait(3);
            const bool full = storage.Refusals() != refusals;
            const bool told = player.Sees("StorageFullPopup");
            if (told)
                player.Tap("PopupOk");
            const QString shown = road->second.shown(player);
            storage.Free();
            EXPECT_THAT(made, Contains(change)) << "the road does not make the change that it is named after";
            EXPECT_THAT(player.TakeFaults(), testing::IsEmpty());

            // One that the next start finishes is seen first as a start on the disk still full leaves it.
            const QString stored = Stored(player, road->second, road->second.finishedAtStart && full);
            EXPECT_THAT((QStringList{road->second.before, road->second.after}), Contains(stored))
                << "a refused write keeps part of the change";
            EXPECT_EQ(shown, stored) << "the screen shows what is not stored";
            if (road->second.finishedAtStart && full) {
                if (stored == road->second.before) {
                    EXPECT_TRUE(told) << "a change that was not kept goes without a word";
                    EXPECT_NO_THROW(player.WaitToSee("StorageFullPopup", 5))
                        << "a start that cannot finish it goes without a word";
                }
                EXPECT_EQ(Stored(player, road->second), road->second.after)
                    << "the next start on a freed disk does not finish it once";
                EXPECT_THAT(player.TakeFaults(), testing::IsEmpty());
                ASSERT_LT(refused, 30) << "the change never ends";
                continue;
            }
            if (!full) {
                EXPECT_EQ(stored, road->second.after);
                break;
            }
            if (stored == road->second.before) {
                EXPECT_TRUE(told) << "a change that was not kept goes without a word";
                StartAgain(player, road->second);
                road->second.make(player);
                player.Wait(3);
                EXPECT_EQ(Stored(player, road->second), road->second.after) << "the change made again is lost";
            }
            ASSERT_LT(refused, 30) << "the change never ends";
        }
}

// A kill between the commit of a change and the renaming of the device's schedule into its place leaves the schedule
// that was there before: the next start schedules what the game holds.
TEST_P(EveryFamilyChange, IsScheduledAsKeptAfterAKillBeforeItsScheduleIsInPlace) {
    const RoadsByChange roads = Roads();
    const auto [first, end] = roads.equal_range(GetParam());
    for (auto road = first; road != end; ++road) {
        SCOPED_TRACE(
            QString("%1 (road %2)").arg(data::EnumName(GetParam())).arg(std::distance(first, road) + 1).toStdString());
        TestPlayer player({.preferences = road->second.preferences + QStringList{"AppFlavour=Zorbel"}});
        if (!road->second.signedOut)
            StartAtHome(player, {.profiles = {ChildWith(road->second.progress)}});
        road->second.open(player);
        player.Wait(1);
        QFile schedule(player.DataFolder() + "/notifications.json");
        const std::optional<QByteArray> before =
            schedule.open(QIODevice::ReadOnly) ? std::optional(schedule.readAll()) : std::nullopt;
        schedule.close();
        road->second.make(player);
        player.Wait(3);
        player.SetDevice("network", road->second.offline ? "none" : "wifi");
        player.Close();
        if (!before)
            schedule.remove();
        else if (schedule.open(QIODevice::WriteOnly | QIODevice::Truncate))
            schedule.write(*before);
        schedule.close();
        player.Open();
        PassStartup(player);
        EXPECT_EQ(road->second.stored(player), road->second.after);
        EXPECT_THAT(player.TakeFaults(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, EveryFamilyChange, testing::ValuesIn(data::EnumValues<FamilyChange>()),
                         [](const testing::TestParamInfo<FamilyChange>& change) {
                             return data::EnumName(change.param).toStdString();
                         });

// The walk reads such a child from the device alone; here the parent tries again at once, before any sync. Whichever
// write is refused, the child is listed with the colour chosen for him, or not at all.
TEST(FullDisk, AChildThatThePhoneHadNoRoomToStoreIsStoredAtTheNextTryWithHisColourAndNotMadeTwice) {
    for (int refused = 1;; ++refused) {
        SCOPED_TRACE(refused);
        TestPlayer player({.preferences = {"AppFlavour=Zorbel"}});
        StartAtHome(player, {.profiles = {ChildWith({.favoriteColor = QString("red")})}});
        OpenDashboard(player);
        player.Tap("AddChild");
        player.Type("Name", "Leo");
        player.Tap("Color_purple");
        const auto posts = player.Backend().Requests("POST", "/profiles/").size();
        const auto leo = [&]() -> QString {
            const auto& children = player.Resolve<Vantrel::IProfileFacade>().Profiles().Items();
            if (children.size() < 2)
                return "none";
            return player.Resolve<IReactiveGameProgressRepository>()
                .Fetch(*children.back())
                .favoriteColor.Value()
                .value_or("no colour");
        };
        auto& storage = player.Resolve<engine::Storage>();
        const int refusals = storage.Refusals();
        storage.RefuseFrom(refused);
        player.Tap("Validate");
        player.WaitUntil("an answer",
                         [&] { return player.Screen() != "ProfileCreation" || !player.Look().Popup().isEmpty(); });
        player.Wait(1);
        const bool full = storage.Refusals() != refusals;
        EXPECT_THAT((QStringList{"none", "purple"}), Contains(leo())) << "a child listed with another colour";
        if (player.Sees("StorageFullPopup"))
            player.Tap("PopupOk");
        storage.Free();
        if (player.Screen() == "ProfileCreation") {
            EXPECT_EQ(leo(), "none") << "none listed that is not kept";
            player.Tap("Validate");
            player.WaitFor("ParentalDashboard/ToothbrushSelection");
        }
        EXPECT_EQ(player.Backend().Requests("POST", "/profiles/").size(), posts + 1);
        EXPECT_EQ(leo(), "purple");
        player.Restart();
        PassStartup(player);
        EXPECT_EQ(leo(), "purple") << "after a restart";
        if (!full)
            break;
        ASSERT_LT(refused, 20) << "the change never ends";
    }
}

} // namespace
} // namespace Zorbel::Testing
