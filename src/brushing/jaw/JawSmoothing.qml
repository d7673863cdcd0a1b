import QtQuick3D

// What every view of the jaw draws in: nothing behind it, and its edges smoothed by drawing it larger and scaling it
// down. Multisampling smooths them as well, but a driver that resolves the samples with programs of its own, as a
// software renderer does, builds those afresh in every run, for no cache on disk keeps them: some 60 ms in the first
// frame that shows a smoothed view.
SceneEnvironment {
    backgroundMode: SceneEnvironment.Transparent
    antialiasingMode: SceneEnvironment.SSAA
    antialiasingQuality: SceneEnvironment.High
}
