import QtQuick
import QtQuick3D as Q3
import Zorbel.Brushing

// A jaw whose skin has yet to come, beside a 3D view that is drawn.
Node {
    width: 1080
    height: 2340

    Q3.View3D { width: 40; height: 40; environment: Q3.SceneEnvironment { backgroundMode: Q3.SceneEnvironment.Transparent } }
    Jaw { x: 100; width: 400; height: 400 }
}
