/*
 * Tests the document database on real files in a temporary folder: how records are kept apart and
 * ordered, rollback, clearing, and what is recovered after damage. Where a test spoils the
 * database's own file, it first closes it with reset(). Opening it anew with emplace() makes the
 * checks that follow read from disk and not from the memory of the earlier object.
 */
#include "backend/transport/database/PersistentTomebase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace Vantrel {
namespace {

using testing::ElementsAre;

struct Note {
    static constexpr char kCollection[] = "Note";

    qint64 ID = 0;
    QString text{};
    std::optional<QDateTime> time{};
    DATA_FIELDS(ID, text, time)

    bool operator==(const Note&) const = default;
};

class DatabaseTest : public testing::Test {
protected:
    // The order of these members matters: path needs folder and db needs path, and on destruction
    // the database closes before its folder is deleted.
    QTemporaryDir folder;
    QString path = folder.filePath("data/AppDatabase.db");
    std::optional<PersistentTomebase> db{std::in_place, path};
};

TEST_F(DatabaseTest, KeepsEachCollectionApartAndInTheOrderSaved) {
    // The ID is 2^53 + 1, which a double cannot hold exactly; the time has milliseconds and an
    // offset of -4:30.
    const Note big{9'007'199'254'740'993, "é", QDateTime({2021, 3, 4}, {4, 35, 0, 7}, Qt::OffsetFromUTC, -16'200)};
    // Saving ID 5 again replaces the old note and puts the new one last, behind big.
    for (const Note& note : {Note{5, "old"}, big, Note{0}, Note{5, "new"}})
        db->SaveInCollectionForProfile(note, 12, "ID");
    db->SaveForProfile(Note{1}, 12, "'; DROP TABLE documents; --");
    db->RemoveFromCollectionForProfile<Note>(0, 12);
    db->RemoveFromCollectionForProfile<Note>(5, 13);
    db.emplace(path);

    EXPECT_THAT(db->GetCollectionForProfile<Note>(12), ElementsAre(big, Note{5, "new"}));
    // The == of QDateTime compares instants, so the offset needs a check of its own.
    EXPECT_EQ(db->GetFromCollectionForProfile<Note>(big.ID, 12)->time->offsetFromUtc(), -16'200);
    EXPECT_EQ(db->GetForProfile<Note>(12, "'; DROP TABLE documents; --"), Note{1});
    EXPECT_FALSE(db->Get<Note>());
    EXPECT_THROW(db->SaveInCollection(big, "text"), DatabaseException);
}

TEST_F(DatabaseTest, IsEmptyOnlyWhenNewOrCleared) {
    EXPECT_TRUE(db->IsEmpty());
    db->Save(Note{});
    // Removing the only record is not the same as clearing: the database still counts as used.
    db->Remove<Note>();
    EXPECT_FALSE(db->IsEmpty());
    db->SaveLong(5, "CurrentProfileID");
    EXPECT_EQ(db->GetLong("CurrentProfileID"), 5);
    db->Clear();
    EXPECT_TRUE(db->IsEmpty());
    EXPECT_THROW(db->GetLong("CurrentProfileID"), DatabaseException);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothing) {
    db->Save(Note{1});
    // The inner transaction ends normally, yet the exception in the outer one must undo its save
    // and the Clear before it, so that Note 1 is back.
    const auto halfDone = [&] {
        db->Clear();
        db->Transaction([&] { db->Save(Note{2}); });
        throw std::runtime_error("midway");
    };
    EXPECT_THROW(db->Transaction(halfDone), std::runtime_error);
    // Shows that the database still takes and keeps a save after the rollback.
    db->Save(Note{3}, "later");
    db.emplace(path);
    EXPECT_EQ(db->Get<Note>(), Note{1});
    EXPECT_EQ(db->Get<Note>("later"), Note{3});
}

TEST_F(DatabaseTest, ItsFilesArePrivateAndKeepNothingThatWasCleared) {
    db->Save(Note{1, "a-secret-token"});
    db->Clear();
    const QDir data = QFileInfo(path).dir();
    // The whole folder is searched while the database is open, so files that lie beside the main
    // one are checked too.
    for (const QFileInfo& entry : data.entryInfoList(QDir::AllEntries | QDir::NoDotDot)) {
        // The low eight bits of Qt's permissions hold the rights of the group and of others; the
        // owner's lie above them.
        EXPECT_EQ(entry.permissions().toInt() & 0xFF, 0) << "open to others: " << qPrintable(entry.fileName());
        QFile file(entry.filePath());
        EXPECT_FALSE(file.open(QFile::ReadOnly) && file.readAll().contains("a-secret-token"));
    }
}

TEST_F(DatabaseTest, EachCorruptFileIsSetAside) {
    // Once in the header, once in the pages behind it.
    for (const auto& [offset, aside] : {std::pair(0, ".corrupt-1"), std::pair(4096, ".corrupt-2")}) {
        // The first round leaves a new, empty database at the same path, so the second round saves
        // again, and its spoilt file gets the next number.
        db->Save(Note{1});
        db.reset();
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(offset) && file.write(QByteArray(9000, 'x')));
        file.close();
        db.emplace(path);
        EXPECT_TRUE(db->IsEmpty());
        EXPECT_GE(QFileInfo(path + aside).size(), 9000);
    }
}

TEST_F(DatabaseTest, AFileWhoseFirstPageIsSpoiltIsReadWithWhatEveryFileHoldsThere) {
    // The magic words, the whole header but what the file alone can tell, the schema behind it, and both.
    for (const auto& [from, size] : {std::pair(0, 16), std::pair(0, 100), std::pair(100, 3996), std::pair(0, 4096)}) {
        const QString name = QString("spoilt-%1-%2").arg(from).arg(size);
        db.emplace(folder.filePath(name + ".db"));
        for (int id = 1; id <= 50; ++id)
            db->SaveInCollection(Note{id, "kept"}, "ID");
        const QString file = db->Path();
        db.reset();
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QFile::ReadWrite) && damaged.seek(from) &&
                    damaged.write(QByteArray(size, '\0')) == size);
        damaged.close();
        db.emplace(file);
        // The damage is reported even though all 50 notes can be read back.
        EXPECT_TRUE(db->WasSetAside()) << name.toStdString();
        EXPECT_EQ(db->CountCollection<Note>(), 50u) << name.toStdString();
        EXPECT_THAT(QDir(folder.filePath("data")).entryList({name + ".db.corrupt-1.*"}), testing::IsEmpty())
            << "the mended copies go once read";
    }
}

// What a kill leaves: the log, not yet copied into the file, with one byte of its header spoilt.
TEST_F(DatabaseTest, ALogWhoseHeaderIsSpoiltIsReadWithItsHeaderPutBack) {
    // The database stays open while its files are copied, since an orderly close could move the
    // log into the main file.
    for (int id = 1; id <= 50; ++id)
        db->SaveInCollection(Note{id, "kept"}, "ID");
    // Magic, version, page size, checkpoints, both salts, both checksums.
    for (const int spoilt : {0, 5, 10, 15, 16, 23, 27, 31}) {
        const QString copy = folder.filePath(QString("killed-%1.db").arg(spoilt));
        for (const char* file : {"", "-wal"})
            ASSERT_TRUE(QFile::copy(path + file, copy + file));
        QFile log(copy + "-wal");
        ASSERT_TRUE(log.open(QFile::ReadWrite) && log.seek(spoilt));
        const char byte = log.read(1).front();
        // XOR with a nonzero value changes the byte whatever it was, where a fixed value might
        // equal the one already there.
        ASSERT_TRUE(log.seek(spoilt) && log.write(QByteArray(1, char(byte ^ 0x5a))) == 1);
        log.close();
        const Vantrel::PersistentTomebase killed(copy);
        EXPECT_FALSE(killed.WasSetAside()) << spoilt;
        EXPECT_EQ(killed.CountCollection<Note>(), 50u) << spoilt;
    }
}

TEST_F(DatabaseTest, DamageDeepInALargeFileIsMetAndAtTheNextStartWhatStillReadsIsKept) {
    for (int id = 0; id < 1000; ++id)
        db->Put("History", id, std::string(1000, 'a'));
    db.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(file.size() / 2) && file.write(QByteArray(9000, 'x')));
    file.close();

    db.emplace(path);
    // Opening does not notice the damage but reading does, and the next opening then recovers what
    // it can.
    EXPECT_THROW(db->All("History", 0), DatabaseException);
    db.emplace(path);
    EXPECT_TRUE(db->WasSetAside());
    const auto kept = db->All("History", 0).size();
    EXPECT_GT(kept, 980u) << "a few pages are lost";
    EXPECT_LT(kept, 1000u);
    EXPECT_TRUE(db->Find("History", 0) && db->Find("History", 999)) << "on both sides of the damage";
    db->Put("History", 1000, "new");
    db.emplace(path);
    // The recovered file opens as a sound one, with the new record added to those that were kept.
    EXPECT_FALSE(db->WasSetAside());
    EXPECT_EQ(db->All("History", 0).size(), kept + 1);
}

} // namespace
} // namespace Vantrel
