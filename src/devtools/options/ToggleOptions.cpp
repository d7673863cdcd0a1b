/*
 * Gives toggle rows their words and steps, and writes each choice back to the toggle at once.
 */
#include "devtools/options/ToggleOptions.h"

namespace Zorbel::DevTools {
namespace {

// Position 0 stands for no package: Select() stores nullopt for it.
const QStringList kVitrioPackages{{}, "com.vitrio.core", "com.vitrio.core.demo"};

} // namespace

QString FeatureToggleOption::ToString() const {
    const QString state = toggle_.Enabled() ? "On" : "Off";
    // A feature that is on shows "Default (On)" while nothing is forced, and "On" when it is
    // forced.
    return toggle_.OverridenValue() == Vantrel::ForcedState::Default ? "Default (" + state + ")" : state;
}

QString BrushAlertThresholdOption::ToString() const {
    const QString seconds = QString::number(toggle_.Threshold().count()) + " s";
    return toggle_.AlertTreshold().Value() == Vantrel::BrushAlertTreshold::_0 ? "Default (" + seconds + ")" : seconds;
}

void FeatureToggleOption::Step(int places) {
    const auto states = data::EnumValues<Vantrel::ForcedState>();
    toggle_.ForceAs(states[(static_cast<int>(toggle_.OverridenValue()) + places) % states.size()]);
}

VitrioToggleOption::VitrioToggleOption(Vantrel::VitrioToggle& toggle) : toggle_(toggle) {
    Select(kVitrioPackages.indexOf(toggle.Value().value_or(QString())));
}

void VitrioToggleOption::Select(qsizetype position) {
    // Stops at the ends: -1, which is also indexOf()'s answer for a package not listed, becomes 0,
    // and 3 becomes 2.
    position_ = std::clamp<qsizetype>(position, 0, kVitrioPackages.size() - 1);
    toggle_.SetValue(position_ > 0 ? std::optional(kVitrioPackages[position_]) : std::nullopt);
}

} // namespace Zorbel::DevTools
