#pragma once

namespace engine {
class Node;
}
namespace Vantrel {
class DoubleChoicePopup;
}

namespace Zorbel {

class IPopupFactory;

/// Asks whether the worlds and sounds may be downloaded over mobile data: yes is the primary choice, not now the
/// secondary. The caller adds what each does.
Vantrel::DoubleChoicePopup& AskForCellularDownload(IPopupFactory& popups, engine::Node* owner);

} // namespace Zorbel
