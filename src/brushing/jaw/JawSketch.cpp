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
    std::vector<QVector3D> outline;
    for (const Arch arch : {Arch::Upper, Arch::Lower}) {
        auto* shape = new ArchGeometry;
        shape->setParent(this);
        shape->sketch.Set(true);
        shape->SetMesh(BuildArch(arch, skin));
        shape->rotation.Set(RotationOf(arch, {}));
        shape->AddOutlineTo(outline);
        (arch == Arch::Upper ? upper : lower).Set(shape);
    }
    const JawCamera camera = JawCamera::Framing(outline);
    cameraPosition.Set(camera.position);
    cameraProjection.Set(camera.projection);
}

} // namespace Zorbel::Brushing
