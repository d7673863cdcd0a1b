import QtQuick
import QtQuick3D

// One half of the jaw in two draws of one program: its surface, and the inside of a slightly larger copy as its outline.
Node {
    id: arch

    required property Geometry shape
    property int layers: 2

    rotation: shape.rotation

    Model {
        visible: arch.layers > 0
        geometry: arch.shape
        materials: CustomMaterial {
            property matrix4x4 paint: arch.shape.paint
            property real inflation: 0

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "jaw.vert"
            fragmentShader: "jaw.frag"
        }
    }
    Model {
        visible: arch.layers > 1
        geometry: arch.shape
        materials: CustomMaterial {
            property matrix4x4 paint: arch.shape.paint
            property real inflation: 0.032

            shadingMode: CustomMaterial.Unshaded
            cullMode: Material.FrontFaceCulling
            vertexShader: "jaw.vert"
            fragmentShader: "jaw.frag"
        }
    }
}
