/*
 * Replaces, adds and ends scenes, with loading put off to a later frame through the frame loop.
 * Load queues a callback that clears the old scenes if the load is single, then calls Make, which
 * records the new root. Entries hold weak pointers, so a root that is gone or going may still be
 * listed; lookups skip it and Make sweeps out the null ones.
 */
#include "platform/engine/stage/Scenes.h"

#include "platform/engine/nodes/Blueprints.h"
#include "platform/engine/stage/Stage.h"
#include "platform/engine/time/FrameLoop.h"

namespace engine {

Scenes::Scenes(Blueprints& blueprints, Stage& stage, di::Container& container)
    : blueprints_(blueprints), stage_(stage), container_(container) {}

Scenes::~Scenes() {
    Clear();
}

void Scenes::Load(const Blueprint& scene, Mode mode, di::Installer bindings, std::function<void(bool)> done) {
    if (mode == Mode::Single)
        CancelLoads();
    ++pending_;
    loads_.Add(blueprints_.Loop().After({}, [=, this] {
        --pending_;
        if (mode == Mode::Single) {
            // The list is emptied before any root is destroyed, so code that runs during the
            // destruction finds no scene loaded.
            for (const Scene& old : std::exchange(scenes_, {})) {
                grown_ = grown_ || (old.root && old.root->growsRenderer());
                Blueprints::DestroyNow(old.root);
            }
        }
        const bool covered = std::exchange(covered_, false);
        // Holds copies of the scene, bindings and callback, as it may run a frame later, after
        // this callback has returned.
        const auto make = [=, this] {
            const bool made = Make(scene, bindings, covered);
            if (done)
                done(made);
        };
        // An uncovered load stops at the first test and leaves grown_ set, so a later covered load
        // still releases the resources.
        if (!covered || !std::exchange(grown_, false))
            return make();
        // The frame that compiles again what the cover draws is not also the one that makes the scene.
        stage_.ReleaseResources();
        ++pending_;
        loads_.Add(blueprints_.Loop().After({}, [=, this] {
            --pending_;
            make();
        }));
    }));
}

void Scenes::CancelLoads() {
    loads_.Clear();
    // Dropped callbacks never reach their own decrement, so the count is reset here.
    pending_ = 0;
}

void Scenes::Prepare(const Blueprint& scene) {
    blueprints_.Prepare(scene);
}

void Scenes::Unload(const Blueprint& scene) {
    if (Node* root = RootOf(scene)) {
        grown_ = grown_ || root->growsRenderer();
        root->Destroy();
    }
}

void Scenes::Clear() {
    CancelLoads();
    for (const Scene& scene : std::exchange(scenes_, {}))
        Blueprints::DestroyNow(scene.root);
}

std::vector<Blueprint> Scenes::Loaded() const {
    std::vector<Blueprint> loaded;
    for (const Scene& scene : scenes_) {
        if (scene.root && !scene.root->IsDestroyed())
            loaded.push_back(scene.blueprint);
    }
    return loaded;
}

Node* Scenes::RootOf(const Blueprint& blueprint) const {
    for (const Scene& scene : scenes_) {
        if (scene.blueprint == blueprint && scene.root && !scene.root->IsDestroyed())
            return scene.root;
    }
    return nullptr;
}

Node* Scenes::Lowest() const {
    Node* lowest = nullptr;
    for (const Blueprint& scene : Loaded()) {
        // RootOf finds a root for whatever Loaded lists. On equal z the older scene stays: 0, 0
        // and 5 give the first.
        if (Node* root = RootOf(scene); !lowest || root->z() < lowest->z())
            lowest = root;
    }
    return lowest;
}

bool Scenes::Make(const Blueprint& scene, const di::Installer& bindings, bool unseen) {
    std::erase_if(scenes_, [](const Scene& gone) { return !gone.root; });
    Node* root = nullptr;
    Guard([&] { root = &blueprints_.Instantiate(scene, stage_.SceneLayer(), container_, bindings); });
    if (!root)
        return false;
    scenes_.push_back({scene, root});
    if (unseen) {
        // Drawn in the next frame, not in the one that made it: what it first draws is compiled there.
        root->setOpacity(0);
        // The scene may be destroyed before the next frame, hence the weak pointer.
        reveals_.Add(blueprints_.Loop().After({}, [shown = QPointer(root)] {
            if (shown)
                shown->setOpacity(1);
        }));
    }
    return true;
}

} // namespace engine
