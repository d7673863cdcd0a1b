#pragma once

#include "platform/di/Container.h"
#include "platform/engine/nodes/Blueprints.h"
#include "platform/engine/stage/Scenes.h"
#include "platform/engine/stage/Stage.h"
#include "platform/engine/stage/Surface.h"
#include "platform/engine/storage/Storage.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/engine/time/Random.h"

namespace engine {

/// One running engine and the root container, which offers `Clock`, `FrameLoop` (also as `rx::IScheduler`), `Random`,
/// `Storage`, `Stage`, `Blueprints` and `Scenes`. Qt has one animation clock a thread, so only one engine may run at a
/// time.
class Engine {
public:
    Engine(Clock& clock, std::unique_ptr<Surface> surface, quint32 seed);
    ~Engine();

    /// Ends the scenes and what lies over them, then the container, while what was bound into it is still alive.
    void Shutdown();

    di::Container& Container() { return *container_; }
    FrameLoop& Loop() { return loop_; }

private:
    /// Settles how the process allocates before anything starts a thread.
    struct MemoryPolicy {
        MemoryPolicy();
    };

    MemoryPolicy memoryPolicy_;
    FrameLoop loop_;
    Random random_;
    Storage storage_;
    Stage stage_;
    Blueprints blueprints_;
    std::unique_ptr<di::Container> container_ = std::make_unique<di::Container>();
    Scenes scenes_;
};

} // namespace engine
