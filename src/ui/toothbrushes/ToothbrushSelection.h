#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "playerdata/profiles/ToothbrushModel.h"

#include <QUrl>

namespace Zorbel {

/// What a `ToothbrushPicker` starts from and reports to.
class IToothbrushSelectionController {
public:
    virtual ~IToothbrushSelectionController() = default;

    virtual const rx::ReadOnlyReactiveProperty<Vantrel::ToothbrushModel>& SelectedToothbrushModel() const = 0;
    virtual const rx::ReadOnlyReactiveProperty<bool>& HasSelectedToothbrush() const = 0;
    virtual void SelectToothbrushModel(Vantrel::ToothbrushModel toothbrushModel) = 0;
};

/// The id of the model's name. Its {0}, if it has one, stands for the application's name.
QString ToothbrushNameId(Vantrel::ToothbrushModel model);
/// An upright drawing, 240 by 480.
QUrl ToothbrushPicture(Vantrel::ToothbrushModel model);

} // namespace Zorbel
