import Zorbel.Foundation

VantrelPopupYesNo {
    StateAnimator {
        AnimatorState { name: "In"; trigger: "Appear"; length: 0.2 }
        VantrelPopupEvent { name: "Out"; trigger: "Disappear"; length: 0.5; next: "Gone" }
        AnimatorState { name: "Gone" }
    }
}
