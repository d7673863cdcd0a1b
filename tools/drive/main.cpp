/*
 * Makes one Player from the command line, then passes it the lines of standard input through Obey
 * and prints the answers. The Player lasts for the whole session, so a command meets the state
 * that earlier ones left. A failed command is answered and the loop goes on, while an exception
 * from setting up the Player ends the program with 1.
 */
#include "Commands.h"
#include "platform/data/Json.h"
#include "support/Player.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>

namespace {

constexpr auto kHelp = R"(Plays the game from standard input: a command a line, a line of JSON in answer.

  look                       scene, screen, popup, controls, texts and new log lines
  tap NAME | hold NAME S | drag NAME DX DY | type NAME TEXT
  wait S | until SCENE[/SCREEN]
  shot FILE                  writes a PNG (needs a display)
  device KEY=VALUE...        network, camera, gallery, notifications, background, locale, date, link
  vision KEY=VALUE...        the simulated child: face, brush, zone, speed, border
  outbox                     the codes and links that the service has sent
  restart                    drops the app without a goodbye and starts it on the same data
  login                      at the start: logs in to a new account without the onboarding
  jump SCENE | show BLUEPRINT)";

Zorbel::Testing::PlayerOptions ReadOptions(const QCoreApplication& application) {
    const QCommandLineOption data("data", "Keeps the game's data in <folder>, not in a temporary one.", "folder");
    const QCommandLineOption service("service", "Uses the backend at <url> instead of running one.", "url");
    const QCommandLineOption set("set", "Stores a preference before the game starts.", "key=value");
    const QCommandLineOption device("device", "Sets the device before the game starts.", "key=value");
    const QCommandLineOption size("size", "The size of the window.", "WxH", "432x936");

    QCommandLineParser parser;
    parser.setApplicationDescription(kHelp);
    parser.addHelpOption();
    parser.addOptions({data, service, set, device, size});
    // Ends the program itself after --help or an unknown option, so the code below sees only
    // options that were understood.
    parser.process(application);
    // The size is split at the 'x': the default "432x936" gives 432 by 936. A part that is missing
    // or not a whole number becomes 0.
    return {.dataFolder = parser.value(data),
            .serviceUrl = parser.value(service),
            .preferences = parser.values(set),
            .device = parser.values(device),
            .windowSize = {parser.value(size).section('x', 0, 0).toInt(), parser.value(size).section('x', 1).toInt()}};
}

} // namespace

int main(int argc, char** argv) try {
    // Has to come before QGuiApplication, which picks its platform plugin as it is constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    Zorbel::Testing::Player player(ReadOptions(application));
    for (std::string line; std::getline(std::cin, line);) {
        // Empty lines and those that start with '#' get no answer. For the others std::endl
        // flushes, so a program at the other end of a pipe can read the answer before it sends its
        // next command.
        if (!line.empty() && !line.starts_with('#'))
            std::cout << data::Dump(Obey(player, QString::fromStdString(line))).toStdString() << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zorbel-drive: " << error.what() << '\n';
    return 1;
}
