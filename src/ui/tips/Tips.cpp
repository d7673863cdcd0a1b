/*
 * Supplies two fixed lists of tips and the QML button that passes its tip's name to the injected
 * controller.
 */
#include "ui/tips/Tips.h"

#include "platform/engine/nodes/Node.h"

namespace Zorbel {

TipList TroubleshootTipList() {
    return {.titleTextId = "tips/troubleshoot", .tipType = "Tips", .tips = {"light", "face", "brush", "stand"}};
}

TipList HowToPlayTipList() {
    return {.titleTextId = "tips/howToPlay", .tipType = "HTP", .tips = {"follow", "monsters", "rewards", "twice"}};
}

/// A button that asks for a tip's detail.
class Tip : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(QString, tipName)

Q_SIGNALS:
    void clicked();

private:
    void Created() override {
        // The name is read at the click, so a `tipName` set after creation counts too.
        On(&Tip::clicked, [this] { controller_->RequestDetailScreen(tipName()); });
    }

    engine::Injected<ITipListScreenController> controller_{this};
};
ZORBEL_QML_TYPE(Tip);

} // namespace Zorbel

#include "Tips.moc"
