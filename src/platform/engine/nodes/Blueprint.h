#pragma once

#include <QString>
#include <QUrl>

namespace engine {

/// Names a QML file whose root is a `Node`, by its path below src/: "rewards/score/ScoreScreen.qml".
class Blueprint {
public:
    Blueprint() = default;
    Blueprint(const char* path) : Blueprint(QString(path)) {}
    Blueprint(const QString& path) : url_("qrc:/" + path) {}
    Blueprint(QUrl url) : url_(std::move(url)) {}

    const QUrl& Url() const { return url_; }
    explicit operator bool() const { return !url_.isEmpty(); }
    bool operator==(const Blueprint&) const = default;

private:
    QUrl url_;
};

} // namespace engine
