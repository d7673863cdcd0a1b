#pragma once

#include "platform/engine/nodes/Node.h"
#include "playerdata/profiles/IProfile.h"

namespace Vantrel {
class IProfileFacade;
}

namespace Zorbel {
class ProfilePresenter;
}

namespace Zorbel::Dashboard {

/// Keeps a card in `list`, a row or a column, for each child of the account.
class ProfileListPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, cardBlueprint)
    ZORBEL_PROPERTY(QQuickItem*, list)

public:
    rx::Observable<Vantrel::ProfilePtr> OnProfileClicked() const { return profileClicked_; }

private:
    void Created() override;
    void AddCellToList(const Vantrel::ProfilePtr& profile, int index);
    void RemoveCellFromList(const Vantrel::IProfile& profile);

    engine::Injected<Vantrel::IProfileFacade> profiles_{this};
    std::vector<ProfilePresenter*> cells_;
    rx::Subject<Vantrel::ProfilePtr> profileClicked_;
};

/// Binds what happens whenever either list is shown.
void ProfileListInstaller(di::Container& container);

} // namespace Zorbel::Dashboard
