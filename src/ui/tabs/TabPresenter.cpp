#include "platform/engine/nodes/Node.h"
#include "ui/tabs/TabNavigation.h"

namespace Zorbel {

/// A tab that stands for `screen` and opens it with `transition`. Only the machine decides whether it is selected.
class TabPresenter : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, screen)
    ZORBEL_PROPERTY(QString, transition)
    ZORBEL_PROPERTY(QString, analyticsEvent)
    ZORBEL_PROPERTY(bool, selected)

Q_SIGNALS:
    void clicked();

private:
    void Created() override {
        navigation_->CurrentState().Subscribe(Life(), [this](const QString& now) { selected.Set(now == screen()); });
        On(&TabPresenter::clicked, [this] {
            if (!selected())
                navigation_->SwitchTab(transition(), analyticsEvent());
        });
    }

    engine::Injected<ITabNavigation> navigation_{this};
};

ZORBEL_QML_TYPE(TabPresenter);

} // namespace Zorbel

#include "TabPresenter.moc"
