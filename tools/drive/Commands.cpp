/*
 * Turns a line of text into an action on the Player and a JSON answer. Obey wraps the line in
 * Arguments, and Carry looks up its first word in a table of actions, which read the further words
 * only when they run. A wrong command or argument throws, and Obey makes the exception an answer
 * too.
 */
#include "Commands.h"

#include "platform/data/Json.h"
#include "support/Player.h"
#include "support/roads/Startup.h"

#include <cmath>

namespace Zorbel::Testing {
namespace {

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const QString& line) : line_(line.trimmed()) {}

    QString Command() const { return Section(0, 0); }
    // Index 0 is the first word after the command, hence the shift by one: in "hold NAME 2",
    // Word(0) is NAME and Word(1) is 2. A missing word throws here, whereas Rest gives an empty
    // string.
    QString Word(int index) const {
        const QString word = Section(index + 1, index + 1);
        return word.isEmpty() ? throw PlayerError(Command() + " needs more arguments") : word;
    }
    double Number(int index) const {
        bool valid = false;
        const double number = Word(index).toDouble(&valid);
        return valid ? number : throw PlayerError(Word(index) + " is not a number");
    }
    /// A length of game time: a time that never ends would hang the game.
    double Seconds(int index) const {
        const double seconds = Number(index);
        return std::isfinite(seconds) && seconds >= 0 ? seconds
                                                      : throw PlayerError(Word(index) + " is not a length of time");
    }
    QString Rest(int index) const { return Section(index + 1, -1); }
    void ForEachSetting(const std::function<void(const QString& key, const QString& value)>& apply) const {
        // Only the first '=' parts key from value: "link=a?b=c" gives the key link and the value
        // a?b=c. A word without '=' is a key with an empty value.
        for (const QString& setting : Rest(0).split(' ', Qt::SkipEmptyParts))
            apply(setting.section('=', 0, 0), setting.section('=', 1));
    }

private:
    QString Section(int first, int last) const { return line_.section(' ', first, last, QString::SectionSkipEmpty); }

    QString line_;
};

data::Json List(const QStringList& items) {
    return std::vector<QString>(items.begin(), items.end());
}

void Look(Player& player, data::Json& answer) {
    answer["scene"] = player.Scene();
    answer["screen"] = player.Screen();
    answer["popup"] = player.Look().Popup();
    answer["controls"] = List(player.Look().Controls());
    answer["texts"] = List(player.Look().Texts());
    answer["log"] = List(player.TakeLog());
}

void Outbox(Player& player, data::Json& answer) {
    auto& messages = answer["messages"] = data::Json::array();
    for (const Service::Message& message : player.Backend().Outbox())
        messages.push_back(
            {{"kind", message.kind}, {"to", message.to}, {"code", message.code}, {"link", message.link}});
}

void Jump(Player& player, const QString& name) {
    const auto scene = data::EnumFromName<ZorbelNavigationScenes>(name);
    player.JumpTo(scene ? *scene : throw PlayerError("There is no scene " + name));
}

void Carry(Player& player, const Arguments& arguments, data::Json& answer) {
    // The table is made anew for each command, since its actions hold references to this call's
    // player, arguments and answer. They must not outlive the call.
    const std::map<QString, std::function<void()>> commands{
        {"look", [&] { Look(player, answer); }},
        {"tap", [&] { player.Tap(arguments.Word(0)); }},
        {"hold", [&] { player.Hold(arguments.Word(0), arguments.Seconds(1)); }},
        {"drag",
         [&] {
             player.Drag(arguments.Word(0), {arguments.Number(1), arguments.Number(2)});
         }},
        {"type", [&] { player.Type(arguments.Word(0), arguments.Rest(1)); }},
        {"wait", [&] { player.Wait(arguments.Seconds(0)); }},
        {"until", [&] { player.WaitFor(arguments.Word(0), 400); }},
        {"shot", [&] { player.Shot(arguments.Rest(0)); }},
        {"device", [&] { arguments.ForEachSetting([&](auto& key, auto& value) { player.SetDevice(key, value); }); }},
        {"vision", [&] { arguments.ForEachSetting([&](auto& key, auto& value) { player.SetVision(key, value); }); }},
        {"outbox", [&] { Outbox(player, answer); }},
        {"restart", [&] { player.Restart(); }},
        {"login", [&] { StartLoggedIn(player); }},
        {"jump", [&] { Jump(player, arguments.Word(0)); }},
        {"show", [&] { player.Show(arguments.Word(0)); }},
    };
    const auto command = commands.find(arguments.Command());
    // A line of spaces alone also ends here, as its command is empty.
    if (command == commands.end())
        throw PlayerError("Unknown command " + arguments.Command());
    command->second();
}

} // namespace

data::Json Obey(Player& player, const QString& line) {
    data::Json answer{{"ok", true}};
    try {
        Carry(player, Arguments(line), answer);
    } catch (const std::exception& error) {
        // The whole answer is replaced, so fields that a command had filled in before it threw are
        // gone.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Faults are collected whether the command succeeded or threw. "ok" says only that the command
    // ran to its end: an answer can have ok true and list faults as well.
    if (const QStringList faults = player.TakeFaults(); !faults.isEmpty())
        answer["faults"] = List(faults);
    return answer;
}

} // namespace Zorbel::Testing
