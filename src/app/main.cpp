/*
 * Starts the desktop program and drives the game's frames. The command line becomes a
 * `GameOptions`, the game is built and started from that, and a Qt timer then runs one frame per
 * tick inside the event loop. The host's paused state stops and restarts that timer. What goes
 * wrong during the set-up ends in one line on the error stream and exit code 1.
 */
#include "app/Game.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>

namespace {

Zorbel::GameOptions ReadOptions(const QCoreApplication& application) {
    const QString defaultFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zorbel";
    const QCommandLineOption data("data", "Keeps the game's data in <folder>.", "folder", defaultFolder);
    const QCommandLineOption service("service", "Uses the backend and bundles at <url>.", "url");
    const QCommandLineOption set("set", "Stores a preference before the game starts.", "key=value");
    const QCommandLineOption camera("camera", "\"simulated\", the number of a webcam, or a file.", "source");

    QCommandLineParser parser;
    parser.setApplicationDescription("A toothbrushing game for children.");
    parser.addHelpOption();
    parser.addOptions({data, service, set, camera});
    // Ends the program itself for `--help` or an unknown option, before a `Game` exists.
    parser.process(application);
    // `--set` may be given several times and `values` keeps them all; of the others, the last one
    // counts. Options left out come back empty, except the folder, which has a default.
    return {.dataFolder = parser.value(data),
            .serviceUrl = parser.value(service),
            .preferences = parser.values(set),
            .camera = parser.value(camera),
            .seed = QRandomGenerator::system()->generate()};
}

} // namespace

int main(int argc, char** argv) try {
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName("Zorbel");
    QGuiApplication::setWindowIcon(QIcon(":/core/theme/art/mascot.svg"));

    engine::Clock clock;
    Zorbel::Game game(clock, ReadOptions(application));
    game.Start();

    // Like a phone, the desktop gives no frames to a game in the background.
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&game] { game.Loop().RunFrame(); });
    // Rounded down to whole milliseconds: a frame of 16.7 ms would give 16. The later `start()`
    // without an argument reuses this interval.
    frames.start(std::chrono::floor<std::chrono::milliseconds>(engine::FrameLoop::kFrame));
    // Declared after `frames`, which its handler uses, and so destroyed before it.
    const auto pausing =
        game.Host().application.Paused().Subscribe([&frames](bool paused) { paused ? frames.stop() : frames.start(); });
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    std::cerr << "Zorbel cannot start: " << error.what() << '\n';
    return 1;
}
