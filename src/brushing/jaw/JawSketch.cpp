/*
 * Builds both halves of the default jaw in its constructor and frames them once, with no presenter
 * or container.
 */
#include "brushing/jaw/JawSketch.h"

#include "brushing/jaw/ArchGeometry.h"
#include "brushing/jaw/model/ArchMesh.h"
#include "brushing/jaw/model/JawRig.h"
#include "brushing/jaw/model/JawSkin.h"
#include "platform/engine/nodes/QmlType.h"

namespace Zorbel::Brushing {

ZORBEL_QML_TYPE(JawSketch);

JawSketch::JawSketch() {
    const JawSkin skin = JawSkin::From({});
    const auto make = [this, &skin](Arch arch) {
        auto* shape = new ArchGeometry;
        shape->setParent(this);
        // Has to precede `SetMesh`, which reads it to cut the indices. The extremes still come
        // from the whole mesh, so the camera frames the full jaw.
        shape->sketch.Set(true);
        shape->SetMesh(BuildArch(arch, skin));
        return shape;
    };
    upper.Set(make(Arch::Upper));
    lower.Set(make(Arch::Lower));
    const JawCamera camera = TurnAndFrame(*upper(), *lower(), {});
    cameraPosition.Set(camera.position);
    cameraProjection.Set(camera.projection);
}

} // namespace Zorbel::Brushing
