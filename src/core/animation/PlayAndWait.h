#pragma once

#include "platform/engine/nodes/Routine.h"
#include "platform/rx/Observable.h"

#include <QString>

namespace engine {
class Animator;
}

namespace Zorbel {

/// Plays a state and waits a frame and then the state's length. Without an animator or that state it ends at once.
engine::Routine PlayRandomizeAndWait(engine::Animator* animator, QString state);

/// The same on each subscription, with one value at the end.
rx::Observable<> PlayAndWait(engine::Animator* animator, const QString& state);

} // namespace Zorbel
