#include "foundation/logging/LogFile.h"

namespace Vantrel {

LogFile::LogFile(const ILogger& logger, const QString& path, qint64 maxBytes) : file_(path), maxBytes_(maxBytes) {
    Open();
    logger.NewLog().Subscribe(lifetime_, [this](const Log& record) { Append(record); });
}

void LogFile::Open() {
    // Unbuffered, so that the last lines before a crash are there to read.
    file_.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner);
}

void LogFile::Append(const Log& record) {
    // Further lines are indented: no message can pass itself off as another record.
    const QString text =
        QString("%1 %2 %3: %4")
            .arg(record.timestamp.toString(Qt::ISODateWithMs), data::EnumName(record.level), record.tag, record.message)
            .replace('\n', "\n    ");
    const QByteArray line = text.toUtf8().left(maxBytes_ - 1) + '\n';
    if (file_.size() + line.size() > maxBytes_) {
        const QString previous = file_.fileName() + ".1";
        file_.close();
        QFile::remove(previous);
        QFile::rename(file_.fileName(), previous);
        Open();
    }
    if (file_.isOpen())
        file_.write(line);
}

} // namespace Vantrel
