/*
 * Derives the icon and text id from the state's lower-cased name, so renaming a state breaks both;
 * SeenOld looks like Old.
 */
#include "dashboard/toothbrush/BrushStateMap.h"

namespace Zorbel::Dashboard {

StateDefinition BrushStateMap(Vantrel::BrushState state) {
    using enum Vantrel::BrushState;
    const QString wear = data::EnumName(state == SeenOld ? Old : state).toLower();
    return {"qrc:/dashboard/toothbrush/art/" + wear + ".svg", "dashboard/toothbrush/" + wear};
}

} // namespace Zorbel::Dashboard
