#include "platform/engine/Engine.h"
#include "platform/engine/stage/Backstage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr char kDrawing[] = "platform/engine/tests/Backstage.qml";

/// How many files lie below `folder`.
int FilesIn(const QString& folder) {
    int files = 0;
    for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext(); each.next())
        ++files;
    return files;
}

struct BackstageTest : testing::Test {
    BackstageTest() {
        // Each test runs in a process of its own, which meets its caches at its first drawing.
        qputenv("XDG_CACHE_HOME", caches.path().toUtf8());
        qunsetenv("MESA_SHADER_CACHE_DIR");
        qunsetenv("MESA_GLSL_CACHE_DIR");
    }

    /// Runs the main thread's frames until every drawing has ended, for a minute at most.
    int FramesUntilEnded(const Backstage& backstage, int drawings) {
        int frames = 0;
        for (QDeadlineTimer limit(60s); backstage.Finished() < drawings && !limit.hasExpired(); ++frames) {
            loop.Step(10ms);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return frames;
    }

    QTemporaryDir caches;
    Clock clock{QDateTime::fromSecsSinceEpoch(0)};
    Engine engine{clock, MakeOffscreenSurface({108, 234}), 1};
    FrameLoop& loop = engine.Loop();
    Stage& stage = engine.Container().Resolve<Stage>();
};

TEST_F(BackstageTest, DrawsAFileOnceOnAThreadOfItsOwnWhileTheMainThreadGoesOnAndLeavesItsWaysOfDrawingInTheCaches) {
    Backstage backstage(stage.Qml());
    backstage.Rehearse(kDrawing);
    EXPECT_EQ(backstage.Finished(), 0) << "it draws from the main thread's next frames on, not at once";
    EXPECT_GT(FramesUntilEnded(backstage, 1), 0);
    ASSERT_EQ(backstage.Finished(), 1);

    const QDir folder(caches.path());
    const QStringList qt = folder.entryList({"qtshadercache*"}, QDir::Dirs);
    ASSERT_EQ(qt.size(), 1) << "Qt keeps the programs that it linked";
    EXPECT_GT(FilesIn(folder.filePath(qt.front())), 0);
    EXPECT_GT(FilesIn(folder.filePath("mesa_shader_cache")), 0) << "the driver keeps the code that it made";

    backstage.Rehearse(kDrawing);
    EXPECT_EQ(backstage.Finished(), 1) << "a file is drawn once";
    // The stage draws on, with its own context, after the drawing's has gone.
    EXPECT_FALSE(stage.Capture().isNull());
}

TEST_F(BackstageTest, AFileThatCannotBeDrawnEndsAndADrawingUnderWayIsWaitedForAtTheEnd) {
    Backstage backstage(stage.Qml());
    backstage.Rehearse("platform/engine/tests/Missing.qml");
    FramesUntilEnded(backstage, 1);
    EXPECT_EQ(backstage.Finished(), 1);

    // Ended while QML compiles the file, while the drawing's thread waits for the main thread, and while it draws.
    for (const int frames : {0, 1, 3, 6}) {
        Backstage ending(stage.Qml());
        ending.Rehearse(kDrawing);
        for (int frame = 0; frame < frames; ++frame)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    stage.Capture();
}

} // namespace
} // namespace engine
