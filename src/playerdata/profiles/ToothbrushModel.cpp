/*
 * Maps each toothbrush model to the backend's texts through one table, and stored names back to
 * models.
 */
#include "playerdata/profiles/ToothbrushModel.h"

namespace Vantrel {
namespace {

// The pointers refer to string literals, which live as long as the program, so nothing is owned or
// freed.
struct BackendTexts {
    const char* serial;
    const char* family;
    const char* color;
};

BackendTexts TextsOf(ToothbrushModel model) {
    using enum ToothbrushModel;
    // Without a default label, compilers can warn when a new model has no row here.
    switch (model) {
    case Zorbel_MTB_Yellow: return {"zorbel_mtb_yellow", "zorbel_manual", "yellow"};
    case Zorbel_Pro_ETB_Yellow: return {"zorbel_pro_etb_yellow", "zorbel_electric", "yellow"};
    case Pipso_Kids_MTB_Yellow: return {"pipso_kids_mtb_yellow", "pipso_kids_manual", "yellow"};
    case Pipso_Kids_ETB_Yellow: return {"pipso_kids_etb_yellow", "pipso_kids_electric", "yellow"};
    case Pipso_Kids_MTB_Red: return {"pipso_kids_mtb_red", "pipso_kids_manual", "red"};
    case Pipso_Kids_ETB_Red: return {"pipso_kids_etb_red", "pipso_kids_electric", "red"};
    case None: return {"no_toothbrush", "unknown", "yellow"};
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return {"zorbel_default_tb", "unknown", "yellow"};
}

} // namespace

QString ToBackendString(ToothbrushModel model) {
    return TextsOf(model).serial;
}

QString ToBackendModel(ToothbrushModel model) {
    return TextsOf(model).family;
}

QString GetColor(ToothbrushModel model) {
    return TextsOf(model).color;
}

ToothbrushModel ToToothbrushModel(const QString& name) {
    // An empty or unknown name gives Zorbel_MTB_Yellow.
    return data::EnumFromName<ToothbrushModel>(name).value_or(kDefaultToothbrushModel);
}

} // namespace Vantrel
