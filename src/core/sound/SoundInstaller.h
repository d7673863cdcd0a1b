#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// Binds the app's one sound engine, with the sounds that ship with the app, and an `ISoundManager` for them: it
/// downloads nothing.
void BuiltInSoundInstaller(di::Container& app);
/// Gives a scene the downloaded sounds for as long as it lives, on the engine of a container above it, and an
/// `ISoundManager` of its own, so that its voices and effects end with it and its music goes on into the next scene.
void SoundInstaller(di::Container& scene);

} // namespace Zorbel
