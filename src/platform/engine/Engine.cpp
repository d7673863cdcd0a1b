#include "platform/engine/Engine.h"

namespace engine {

Engine::Engine(Clock& clock, std::unique_ptr<Surface> surface, quint32 seed)
    : loop_(clock), random_(seed), stage_(loop_, std::move(surface)), blueprints_(stage_.Qml(), loop_),
      scenes_(blueprints_, stage_, *container_) {
    container_->BindInstance(clock);
    container_->BindInstance(loop_).As<rx::IScheduler>();
    container_->BindInstance(random_);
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
