import QtQuick
import Zorbel.Core

// The logo of the present flavour. Give it a width: every logo is 800 by 256.
FlavourLogoPresenter {
    id: logo

    width: 800
    height: width * 256 / 800
    Accessible.name: applicationName

    Art { anchors.fill: parent; source: logo.picture }
}
