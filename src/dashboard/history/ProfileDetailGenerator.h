#pragma once

#include "platform/engine/nodes/Node.h"
#include "playerdata/profiles/IProfile.h"

namespace Zorbel::Dashboard {

class ICheckupRetriever;
struct DailyCheckups;

/// A card for each recent day on which a child brushed, the newest first.
class ProfileDetailGenerator : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QQuickItem*, checkupSummaryList)
    /// Whether the child has no recent brushing.
    ZORBEL_PROPERTY(bool, empty)

public:
    /// Replaces the cards shown, and those still to come. Without a profile there are none.
    void CreateDailyCheckupSummaries(const Vantrel::ProfilePtr& selectedProfile);

private:
    void Install(di::Container& container) override;
    void OnDestroy() override { checkupsCreationFiber_ = {}; }
    engine::Routine CreateCards(std::vector<DailyCheckups> days);

    engine::Injected<ICheckupRetriever> checkupRetriever_{this};
    std::vector<Node*> cards_;
    rx::Subscription checkupsCreationFiber_;
};

} // namespace Zorbel::Dashboard
