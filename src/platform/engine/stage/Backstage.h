#pragma once

#include "platform/engine/nodes/Blueprint.h"

#include <QObject>
#include <QSet>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace engine {

/// Draws QML files once, where nobody sees them, each in a window and on a thread of its own, for the
/// caches of compiled drawing that Qt and the graphics driver keep on disk. A driver that makes its code for a way of
/// drawing the first time it meets it takes a fraction as long when that code is in its cache, so the stage's first
/// frame with the same ways of drawing then costs about what it costs in a later run (a `WarmUp` takes even that while
/// the stage is still). The files hold plain Qt Quick and Quick 3D items, no nodes: nothing of them takes part in the
/// game.
class Backstage : public QObject {
public:
    explicit Backstage(QQmlEngine& qml);
    /// Waits for the drawings under way.
    ~Backstage() override;

    /// Draws `blueprint` once, from now on: QML compiles it on a thread of its own, the main thread makes its items and
    /// waits only while the drawing's thread takes their state. A file that is drawn or being drawn is not drawn again.
    void Rehearse(const Blueprint& blueprint);
    /// How many drawings have ended and let go of all they held, failed ones among them.
    int Finished() const { return finished_; }

private:
    class Rehearsal;

    void Begin(QQmlComponent& component);

    QQmlEngine& qml_;
    QSet<QUrl> rehearsed_;
    std::vector<std::unique_ptr<Rehearsal>> rehearsals_;
    int finished_ = 0;
};

} // namespace engine
