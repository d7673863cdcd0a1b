/*
 * Mirrors the download's progress for the screen and turns each question from
 * AssetDownloadCondition into a popup, whose choices call back into the condition, reload the
 * scene or quit. A question is held until the safety warning is acknowledged. A retry ends in a
 * fresh scene, to which the acknowledgement is carried over.
 */
#include "core/popups/PopupFactory.h"
#include "core/scenes/ZorbelNavigation.h"
#include "core/startup/ARWarningScreen.h"
#include "core/startup/AssetDownloadCondition.h"
#include "core/startup/CellularDownloadQuestion.h"
#include "platform/engine/storage/Storage.h"
#include "platform/host/Application.h"

namespace Zorbel {

/// Shows the download's progress and puts its questions to the player.
class AssetDownloadPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(float, progress)
    ZORBEL_PROPERTY(int, percent)

    using Question = AssetDownloadCondition::Question;

    void Created() override {
        Follow(progress, download_->Progress());
        Follow(percent, download_->Percent());
        // The terms and the safety warning are answered before anything else is asked, one popup at a time.
        download_->Questions().Subscribe(Life(), [this](Question question) {
            // Passes at once if the warning is already acknowledged. Take(1) lets a question
            // through a single time, however often the property changes.
            warning_->IsSatisfied().Where(std::identity()).Take(1).Subscribe(Life(), [this, question] {
                Ask(question);
            });
        });
    }

    void Ask(Question question) {
        const auto open = [this](const char* blueprint) -> auto& {
            return popups_->Create<Vantrel::DoubleChoicePopup>(blueprint, this);
        };
        switch (question) {
        case Question::DownloadRequired:
            // The first callback is for yes. A refusal still lets the game start if no necessary
            // asset is missing.
            return AskForCellularDownload(*popups_, this)
                .Setup([this] { download_->AcceptCellularDownload(); },
                       [this] { download_->DeclineCellularDownload(); });
        // Going on without the assets is offered here, since the necessary ones did not fail; the
        // case below offers to quit instead.
        case Question::DownloadFailed:
            return Explain(open("core/startup/DownloadFailedPopup.qml"), "startup/optional_failed_storage",
                           "startup/optional_failed_unkept")
                .Setup([this] { Retry(); }, [this] { download_->ContinueWithoutOptionalAssets(); });
        case Question::NecessaryDownloadFailed:
            return Explain(open("core/startup/NecessaryDownloadFailedPopup.qml"), "startup/necessary_failed_storage",
                           "startup/necessary_failed_unkept")
                .Setup([this] { Retry(); }, [this] { application_->Quit(); });
        }
    }

    /// A download that came but could not be kept is no fault of the connection.
    Vantrel::DoubleChoicePopup& Explain(Vantrel::DoubleChoicePopup& popup, const char* storageFullTextId,
                                        const char* unkeptTextId) {
        // Lack of room is named first if both happened. With neither, the popup keeps the text it
        // was created with.
        if (download_->RanOutOfRoom()) {
            popup.setProperty("textId", storageFullTextId);
            storage_->Told();
        } else if (download_->CouldNotKeep()) {
            popup.setProperty("textId", unkeptTextId);
        }
        return popup;
    }

    /// Starts again. Only what the family has acknowledged is skipped the next time.
    void Retry() {
        // Read now and captured by value, so the binding does not depend on this presenter while
        // the scene is being replaced.
        const bool acknowledged = warning_->IsSatisfied().Value();
        scenes_->ForceEvent(ZorbelNavigationEvents::Reload, [acknowledged](di::Container& scene) {
            // ARWarningCondition reads this: true skips the warning, false shows it again.
            scene.BindValue(acknowledged).WithId(Startup::InjectionID::ReloadStatus);
        });
    }

    engine::Injected<AssetDownloadCondition> download_{this};
    engine::Injected<ARWarningCondition> warning_{this};
    engine::Injected<IPopupFactory> popups_{this};
    engine::Injected<ZorbelNavigationStateMachine> scenes_{this};
    engine::Injected<host::IApplication> application_{this};
    engine::Injected<engine::Storage> storage_{this};
};

ZORBEL_QML_TYPE(AssetDownloadPresenter);

} // namespace Zorbel

#include "AssetDownloadScreen.moc"
