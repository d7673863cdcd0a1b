import QtQuick
import Zorbel.Brushing

// All that a brushing shows over the camera picture.
Node {
    width: 1080
    height: 2340

    Item { id: camera; y: 1000; width: 1080; height: 1000 }
    Jaw { id: jaw; x: 160; y: 160 }
    Monsters { jaw: jaw }
    ToothbrushBeam { anchors.fill: parent; jaw: jaw; feedbackOutputImage: camera }
    ToothbrushHeadGlow { anchors.fill: camera }
}
