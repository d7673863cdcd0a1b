#pragma once

#include "dashboard/checkup/CheckupComponent.h"

#include <QDate>

#include <vector>

namespace Vantrel {
class IProfileFacade;
}

namespace Zorbel::Dashboard {

class IDetailedProfileListController;
class IProfileDetailController;

/// A line of a day card. A tap opens its checkup, through the controller of whichever screen shows the card.
class CheckupSummary : public CheckupComponent {
    Q_OBJECT

Q_SIGNALS:
    void clicked();

private:
    void Created() override;

    engine::Injected<Vantrel::Checkup> checkup_{this};
    engine::Injected<Vantrel::IProfileFacade> profileFacade_{this};
    engine::MaybeInjected<IDetailedProfileListController> listController_{this};
    engine::MaybeInjected<IProfileDetailController> detailController_{this};
};

/// A day card: the date, and a line for each brushing.
class DailyCheckupSummary : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, brushingDate)
    ZORBEL_PROPERTY(QQuickItem*, brushingList)

public:
    void GenerateCheckups(const std::vector<Vantrel::Checkup>& checkups, QDate date);

private:
    engine::Injected<ILocaleDateTimeFormatter> dateTimeFormatter_{this};
};

} // namespace Zorbel::Dashboard
