/*
 * Tests that the logger keeps a bounded list, announces records in the right order and survives
 * bad formats, and that the log file stays within its limit. A clock with a set start makes the
 * written timestamp predictable.
 */
#include "foundation/logging/LogFile.h"
#include "foundation/text/Format.h"
#include "platform/engine/time/Clock.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Vantrel {
namespace {

struct LoggerTest : testing::Test {
    engine::Clock clock{QDateTime({2026, 3, 2}, {10, 0}, Qt::UTC)};
    // Room for two records, so the third one already drops the oldest.
    Logger logger{clock, 2};
};

TEST_F(LoggerTest, KeepsTheNewestRecordsAndAnnouncesThemOnceKept) {
    int announced = 0;
    // Counts a record only if it is already the newest one kept, so the total of 3 proves the
    // order as well as the number.
    const auto subscription = logger.NewLog().Subscribe(
        [&](const Log& record) { announced += logger.Logs().back().message == record.message; });
    logger.LogDebug("T", "dropped");
    logger.LogInfo("T", "verbatim {0}");
    // {1} becomes the text "{0}", which is not expanded again, and the doubled braces around {0}
    // become single ones: "{0} {a}".
    logger.Log(LogLevel::Info, "T", "{1} {{{0}}}", false, {"a", "{0}"});
    logger.SetLogEnabled(false);
    logger.LogError("T", "ignored");

    EXPECT_EQ(announced, 3);
    ASSERT_EQ(logger.Logs().size(), 2);
    EXPECT_EQ(logger.Logs()[0].message, "verbatim {0}");
    EXPECT_EQ(logger.Logs()[1].message, "{0} {a}");
}

TEST_F(LoggerTest, AFormatErrorCostsNoRecord) {
    logger.LogInfo("T", "oldest");
    logger.LogInfo("T", "newest");
    // With one argument, only index 0 exists, so "{1}" is out of range; the others are malformed.
    // The log is full, so a record kept by mistake would push out "oldest".
    for (const char* format : {"{1}", "{0", "0}", "{}", "{x}", "{-1}"})
        EXPECT_THROW(logger.Log(LogLevel::Info, "T", format, false, {"a"}), FormatError) << format;
    EXPECT_EQ(logger.Logs().front().message, "oldest");
}

TEST_F(LoggerTest, TheFileStaysBoundedAndEndsWithTheNewestRecord) {
    const QTemporaryDir folder;
    // A record here takes 54 or 55 bytes, so three fit in 200 and the fourth starts a new file.
    // Fifty records roll over many times, yet only the current file and the one before remain.
    const LogFile logFile(logger, folder.filePath("log"), 200);
    for (int line = 0; line < 50; ++line)
        logger.LogWarning("Tag", QString("line %1\nmore").arg(line));

    QFile file(folder.filePath("log"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("2026-03-02T10:00:00.000Z Warning Tag: line 49\n    more\n"));
    const auto files = QDir(folder.path()).entryInfoList(QDir::Files);
    EXPECT_EQ(files.size(), 2);
    for (const QFileInfo& each : files)
        EXPECT_LE(each.size(), 200);
}

} // namespace
} // namespace Vantrel
