#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/startup/AssetDownloadCondition.h"
#include "core/startup/CellularDownloadQuestion.h"
#include "platform/host/Application.h"

namespace Zorbel {

/// Shows the download's progress and puts its questions to the player.
class AssetDownloadPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, progress)

    using Question = AssetDownloadCondition::Question;

    void Created() override {
        Follow(progress, download_->Progress());
        download_->Questions().Subscribe(Life(), [this](Question question) { Ask(question); });
    }

    void Ask(Question question) {
        const auto open = [this](const char* blueprint) -> auto& {
            return popups_->Create<Vantrel::DoubleChoicePopup>(blueprint, this);
        };
        switch (question) {
        case Question::DownloadRequired:
            return AskForCellularDownload(*popups_, this)
                .Setup([this] { download_->AcceptCellularDownload(); },
                       [this] { download_->DeclineCellularDownload(); });
        case Question::DownloadFailed:
            return open("core/startup/DownloadFailedPopup.qml")
                .Setup([this] { Retry(); }, [this] { download_->ContinueWithoutOptionalAssets(); });
        case Question::NecessaryDownloadFailed:
            return open("core/startup/NecessaryDownloadFailedPopup.qml")
                .Setup([this] { Retry(); }, [this] { application_->Quit(); });
        }
    }

    void Retry() {
        scenes_->ForceEvent(ZorbelNavigationEvents::Reload, [](di::Container& scene) {
            scene.BindValue(true).WithId(Startup::InjectionID::ReloadStatus);
        });
    }

    engine::Injected<AssetDownloadCondition> download_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<ZorbelNavigationStateMachine> scenes_{this};
    engine::Injected<host::IApplication> application_{this};
};

ZORBEL_QML_TYPE(AssetDownloadPresenter);

} // namespace Zorbel

#include "AssetDownloadScreen.moc"
