#include "ui/errors/ErrorPopups.h"

namespace Zorbel {

void ErrorPopup::Show(IPopupFactory& popups, engine::Node* owner) const {
    auto& popup = popups.Create<Vantrel::Popup>(blueprint, owner, primaryEvent, secondaryEvent);
    if (auto* single = qobject_cast<Vantrel::SingleChoicePopup*>(&popup))
        single->Setup(primaryAction);
    else if (auto* choice = qobject_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(primaryAction, secondaryAction);
}

} // namespace Zorbel
