#include "platform/engine/Engine.h"

#include <malloc.h>

namespace engine {

Engine::MemoryPolicy::MemoryPolicy() {
#ifdef __GLIBC__
    // Pictures (drawings as they are painted, camera frames, the copies a texture upload makes) are large and soon
    // freed. By default, the first such block that is freed raises the size from which blocks are mapped on their own,
    // so the later ones land among the small objects of the heap, which then can seldom give their pages back. A fixed
    // threshold hands each picture's memory back when it goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Each thread that allocates would otherwise get a heap of its own, and every such heap keeps its high-water mark.
    // The painters and the renderer's workers seldom allocate at the same moment.
    mallopt(M_ARENA_MAX, 2);
#endif
}

Engine::Engine(Clock& clock, std::unique_ptr<Surface> surface, quint32 seed)
    : loop_(clock), random_(seed), stage_(loop_, std::move(surface)), blueprints_(stage_.Qml(), loop_),
      scenes_(blueprints_, stage_, *container_) {
    container_->BindInstance(clock);
    container_->BindInstance(loop_).As<rx::IScheduler>();
    container_->BindInstance(random_);
    container_->BindInstance(storage_);
    container_->BindInstance(stage_);
    container_->BindInstance(blueprints_);
    container_->BindInstance(scenes_);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    scenes_.Clear();
    for (QQuickItem* layer : {&stage_.SceneLayer(), &stage_.Overlay()}) {
        while (auto* node = layer->findChild<Node*>({}, Qt::FindDirectChildrenOnly))
            Blueprints::DestroyNow(node);
    }
    container_.reset();
}

} // namespace engine
