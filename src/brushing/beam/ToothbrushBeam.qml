import QtQuick
import Zorbel.Brushing

// The beam of a brushing. Lay it over both the camera picture, `feedbackOutputImage`, and the `jaw`.
ToothbrushBeamPresenter {
    id: presenter

    property bool paused: false

    beam: particles

    ParticleBeam {
        id: particles

        anchors.fill: parent
        active: presenter.beamToggled && !presenter.paused
    }
}
