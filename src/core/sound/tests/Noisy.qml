import Zorbel.Core

Node {
    id: screen

    signal clicked

    onClicked: sounds.playAnimSound("pop")

    SoundLoopPlayer { sound: "menu" }
    AnimSoundEmitter { id: sounds }
    ButtonSoundPlayer { button: screen; buttonSound: "click" }
}
