#pragma once

namespace di {
class Container;
}

namespace Zorbel {

/// Gives a scene an `ISoundManager` of its own with every sound, so that its music and voices end with it.
void SoundInstaller(di::Container& container);
/// The same with only the sounds that ship with the app: it downloads nothing.
void BuiltInSoundInstaller(di::Container& container);

} // namespace Zorbel
