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
    /// Has the next load be made behind a cover that hides the screen, such as the clouds of a scene change, where what
    /// a shown scene would do in one frame can take several. Once what was unloaded before it has gone, the renderer
    /// lets go of what it keeps if a scene that `growsRenderer` has gone since it last let go, since all that is drawn
    /// after it is compiled again; the scene is then made a frame later, so that what covers the screen is compiled
    /// again in a frame of its own. The scene is made unseen and first drawn in the frame after, so that making it
    /// and compiling what it draws are not one frame.
    void CoverNextLoad() { covered_ = true; }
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

    bool Make(const Blueprint& scene, const di::Installer& bindings, bool unseen);

    Blueprints& blueprints_;
    Stage& stage_;
    di::Container& container_;
    std::vector<Scene> scenes_;
    rx::Lifetime loads_;
    int pending_ = 0;
    /// Whether a scene that grows the renderer has gone since it last let go, and whether the next load is covered.
    bool grown_ = false;
    bool covered_ = false;
    /// Scenes made unseen, to be shown in the next frame; a load that is dropped leaves them be.
    rx::Lifetime reveals_;
};

} // namespace engine
