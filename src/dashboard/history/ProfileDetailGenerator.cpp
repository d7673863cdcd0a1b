#include "dashboard/history/ProfileDetailGenerator.h"

#include "core/locale/LocaleDateTimeFormatter.h"
#include "dashboard/checkup/CheckupComponent.h"
#include "dashboard/checkup/CheckupRetrievers.h"
#include "dashboard/history/IProfileDetailController.h"
#include "dashboard/profiles/IDetailedProfileListController.h"
#include "playerdata/profiles/IProfileFacade.h"

namespace Zorbel::Dashboard {

/// A line of a day card. A tap opens its checkup, through the controller of whichever screen shows the card.
class CheckupSummary : public CheckupComponent {
    Q_OBJECT

Q_SIGNALS:
    void clicked();

private:
    void Created() override {
        Present(*checkup_);
        On(&CheckupSummary::clicked, [this] {
            if (listController_)
                listController_->RequestSummaryScreen(checkup_->date, profileFacade_->CurrentProfile().Value());
            else
                detailController_->RequestSummaryScreen(checkup_->date);
        });
    }

    engine::Injected<Vantrel::Checkup> checkup_{this};
    engine::Injected<Vantrel::IProfileFacade> profileFacade_{this};
    engine::MaybeInjected<IDetailedProfileListController> listController_{this};
    engine::MaybeInjected<IProfileDetailController> detailController_{this};
};
ZORBEL_QML_TYPE(CheckupSummary);

/// A day card: the date, and a line for each brushing.
class DailyCheckupSummary : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, brushingDate)
    ZORBEL_PROPERTY(QQuickItem*, brushingList)

public:
    void GenerateCheckups(const std::vector<Vantrel::Checkup>& checkups, QDate date) {
        brushingDate.Set(dateTimeFormatter_->GetDetailedDate(date.startOfDay()));
        for (const Vantrel::Checkup& checkup : checkups) {
            Instantiate("dashboard/history/CheckupLine.qml", brushingList(),
                        [&checkup](di::Container& line) { line.BindValue(checkup); });
        }
    }

private:
    engine::Injected<ILocaleDateTimeFormatter> dateTimeFormatter_{this};
};
ZORBEL_QML_TYPE(DailyCheckupSummary);

ZORBEL_QML_TYPE_AS(ProfileDetailGenerator, "ProfileDetailGeneratorBase");

void ProfileDetailGenerator::CreateDailyCheckupSummaries(const Vantrel::ProfilePtr& selectedProfile) {
    checkupsCreationFiber_ = {};
    for (Node* card : std::exchange(cards_, {}))
        card->Destroy();

    std::vector<DailyCheckups> days;
    if (selectedProfile)
        days = GroupByDay(checkupRetriever_->GetCheckupsFor(*selectedProfile, kHistorySpan));
    empty.Set(days.empty());
    checkupsCreationFiber_ = engine::Run(Loop(), CreateCards(std::move(days)));
}

void ProfileDetailGenerator::Install(di::Container& container) {
    CheckupInstaller(container);
}

engine::Routine ProfileDetailGenerator::CreateCards(std::vector<DailyCheckups> days) {
    // One a frame, so that a month of them does not hold the screen up.
    for (const DailyCheckups& day : days) {
        Node& card = Instantiate("dashboard/history/DayCard.qml", checkupSummaryList());
        cards_.push_back(&card);
        card.Find<DailyCheckupSummary>()->GenerateCheckups(day.checkups, day.day);
        co_await engine::NextFrame{};
    }
}

} // namespace Zorbel::Dashboard

#include "ProfileDetailGenerator.moc"
