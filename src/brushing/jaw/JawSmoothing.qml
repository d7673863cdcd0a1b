import QtQuick3D

// What every view of the jaw draws in: nothing behind it, and its edges smoothed.
SceneEnvironment {
    backgroundMode: SceneEnvironment.Transparent
    antialiasingMode: SceneEnvironment.MSAA
    antialiasingQuality: SceneEnvironment.High
}
