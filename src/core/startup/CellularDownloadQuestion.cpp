/*
 * Opens the popup that asks about mobile data and leaves both answers to the caller.
 */
#include "core/startup/CellularDownloadQuestion.h"

#include "core/popups/PopupFactory.h"

namespace Zorbel {

Vantrel::DoubleChoicePopup& AskForCellularDownload(IPopupFactory& popups, engine::Node* owner) {
    return popups.Create<Vantrel::DoubleChoicePopup>("core/startup/DownloadRequiredPopup.qml", owner);
}

} // namespace Zorbel
