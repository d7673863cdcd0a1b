#pragma once

#include "platform/di/Container.h"
#include "platform/engine/nodes/Blueprint.h"
#include "platform/rx/Lifetime.h"

#include <QPointer>

namespace engine {

class Blueprints;
class FrameLoop;
class Node;
class Stage;

/// The scenes on the stage. A scene is a blueprint that fills the screen, made in a child of the app's container.
class Scenes {
public:
    enum class Mode { Single, Additive };

    Scenes(Blueprints& blueprints, Stage& stage, di::Container& container);
    ~Scenes();

    /// Loads a scene in the next frame, with `bindings` ahead of its own; a single load first ends all others and drops
    /// their loads. `done` is told whether the scene came up; if not, the error has been reported.
    void Load(const Blueprint& scene, Mode mode, di::Installer bindings = {}, std::function<void(bool)> done = {});
    /// Has the next load, once what was unloaded before it has gone, let the renderer go of what it keeps if a scene
    /// that `growsRenderer` has gone since it last let go: for a change that hides the screen, since all that is drawn
    /// after it is compiled again. The scene is then made a frame later, so that what covers the screen is compiled
    /// again in a frame of its own.
    void LetGoAtNextLoad() { letGo_ = true; }
    /// Drops the loads that have not begun.
    void CancelLoads();
    /// Whether a load has been asked for and not yet made.
    bool IsLoading() const { return pending_ > 0; }
    /// Gets a scene ready, so that loading it later holds up its frame less.
    void Prepare(const Blueprint& scene);
    /// The scene takes no more input and goes at the end of the frame.
    void Unload(const Blueprint& scene);
    /// Ends every scene at once. Never call it from inside one.
    void Clear();

    /// Oldest first.
    std::vector<Blueprint> Loaded() const;
    Node* RootOf(const Blueprint& scene) const;
    /// The root of the scene that lies beneath the others, if any is loaded.
    Node* Lowest() const;

private:
    struct Scene {
        Blueprint blueprint;
        QPointer<Node> root;
    };

    bool Make(const Blueprint& scene, const di::Installer& bindings);

    Blueprints& blueprints_;
    Stage& stage_;
    di::Container& container_;
    std::vector<Scene> scenes_;
    rx::Lifetime loads_;
    int pending_ = 0;
    /// Whether a scene that grows the renderer has gone since it last let go, and whether the next load lets it go.
    bool grown_ = false;
    bool letGo_ = false;
};

} // namespace engine
