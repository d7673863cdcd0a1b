#include "core/popups/PopupFactory.h"
#include "ui/releasenotes/ReleaseNotes.h"

namespace Zorbel {

/// Opens the what's-new popup, if there is news, when its screen starts.
class ReleaseNotePresenter : public engine::Node {
    Q_OBJECT

    void Start() override {
        if (controller_->ShouldDisplayReleaseNote()) {
            popups_->Create("ui/releasenotes/ReleaseNotePopup.qml", this).Setup([this] {
                controller_->SetLastUpdatedVersion();
            });
        }
    }

    engine::Injected<IReleaseNoteController> controller_{this};
    engine::Injected<IPopupFactory> popups_{this};
};
ZORBEL_QML_TYPE(ReleaseNotePresenter);

} // namespace Zorbel

#include "ReleaseNotePresenter.moc"
