#include "ui/toothbrushes/ToothbrushSelection.h"

#include "core/variants/Flavours.h"
#include "platform/engine/nodes/Node.h"

namespace Zorbel {

using Vantrel::ToothbrushModel;

namespace {

struct ToothbrushSelectionFlavour {
    std::vector<ToothbrushModel> models;
};

/// The models that each flavour offers.
class ToothbrushSelectionFlavourProvider : public FlavourProvider<ToothbrushSelectionFlavour> {
    using enum ToothbrushModel;

public:
    explicit ToothbrushSelectionFlavourProvider(const Vantrel::AppFlavourToggle& toggle)
        : FlavourProvider({.zorbelGlobal = {{Zorbel_MTB_Yellow, Zorbel_Pro_ETB_Yellow, None}},
                           .zorbelChina = {{Zorbel_MTB_Yellow, Zorbel_Pro_ETB_Yellow, None}},
                           .pipsoKids = {{Pipso_Kids_MTB_Yellow, Pipso_Kids_MTB_Red, Pipso_Kids_ETB_Yellow,
                                          Pipso_Kids_ETB_Red, None}}},
                          toggle) {}
};

} // namespace

QString ToothbrushNameId(ToothbrushModel model) {
    return "global/toothbrush_selection/" + ToBackendString(model);
}

QUrl ToothbrushPicture(ToothbrushModel model) {
    return "qrc:/ui/toothbrushes/art/" + ToBackendString(model) + ".svg";
}

/// The flavour's toothbrushes, of which at most one is chosen. A choice can be changed but not taken back.
class ToothbrushSelectionPresenter : public engine::Node {
    Q_OBJECT
    /// Each is {name, nameId, picture}.
    ZORBEL_PROPERTY(QVariantList, toggles)
    /// The chosen model's name, or empty.
    ZORBEL_PROPERTY(QString, selected)
    ZORBEL_PROPERTY(QString, applicationName)

Q_SIGNALS:
    void toggleClicked(const QString& name);

private:
    void Created() override {
        applicationName.Set(flavours_->Flavour().applicationName);
        const ToothbrushSelectionFlavourProvider offers(*flavourToggle_);
        QVariantList offered;
        for (const ToothbrushModel model : offers.Flavour().models) {
            offered << QVariantMap{{"name", data::EnumName(model)},
                                   {"nameId", ToothbrushNameId(model)},
                                   {"picture", ToothbrushPicture(model)}};
        }
        toggles.Set(offered);

        On(&ToothbrushSelectionPresenter::toggleClicked, [this](const QString& name) { Select(name); });
        if (controller_->HasSelectedToothbrush().Value())
            Preselect(controller_->SelectedToothbrushModel().Value(), offers.Flavour().models);
    }

    /// A model that this flavour does not offer, from another device or an older app, gives way to the first card.
    void Preselect(ToothbrushModel model, const std::vector<ToothbrushModel>& offered) {
        if (std::ranges::find(offered, model) != offered.end())
            selected.Set(data::EnumName(model));
        else if (!offered.empty())
            Select(data::EnumName(offered.front()));
    }

    void Select(const QString& name) {
        if (name == selected())
            return;
        selected.Set(name);
        controller_->SelectToothbrushModel(Vantrel::ToToothbrushModel(name));
    }

    engine::Injected<IToothbrushSelectionController> controller_{this};
    engine::Injected<GlobalFlavourProvider> flavours_{this};
    engine::Injected<Vantrel::AppFlavourToggle> flavourToggle_{this};
};
ZORBEL_QML_TYPE(ToothbrushSelectionPresenter);

} // namespace Zorbel

#include "ToothbrushSelection.moc"
