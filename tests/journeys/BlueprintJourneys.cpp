/*
 * Compiles each QML file in the application's Qt resources, leaving out Qt's own, and expects no
 * error string, so that a broken screen shows up even when no journey opens it.
 */
#include "support/TestPlayer.h"

#include <QDirIterator>
#include <QQmlComponent>

namespace Zorbel::Testing {
namespace {

TEST(Blueprints, AllCompileEvenThoseThatNoJourneyPasses) {
    TestPlayer player;
    int count = 0;
    for (QDirIterator files(":", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        if (file.startsWith(":/qt-project.org"))
            continue;
        const QQmlComponent blueprint(&player.Resolve<engine::Stage>().Qml(), QUrl("qrc" + file));
        EXPECT_EQ(blueprint.errorString(), QString());
        ++count;
    }
    // Without a lower bound the test would pass on an empty resource tree, having compiled
    // nothing.
    EXPECT_GT(count, 100);
}

} // namespace
} // namespace Zorbel::Testing
