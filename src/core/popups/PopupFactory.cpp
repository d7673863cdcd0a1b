/*
 * Makes a popup in the scene layer, ties its life to its opener and gives its buttons the events
 * to log. `Create` casts what `Open` returns to the kind asked for.
 */
#include "core/popups/PopupFactory.h"

#include "core/analytics/AnalyticsService.h"
#include "platform/engine/stage/Scenes.h"
#include "platform/engine/stage/Stage.h"

namespace Zorbel {
namespace {

/// Above the scenes and below the clouds.
constexpr qreal kPopupZ = 50;

} // namespace

engine::Node& PopupFactory::Open(const engine::Blueprint& blueprint, engine::Node* owner, const Event& primaryEvent,
                                 const Event& secondaryEvent) {
    engine::Node& opener = owner ? *owner : PresentScene();
    engine::Node& popup = opener.Instantiate(blueprint, &stage_.SceneLayer());
    popup.setZ(kPopupZ);
    // The popup is placed in the scene layer, so the opener's end has to destroy it explicitly.
    // The `QPointer` is null if the popup was destroyed before that.
    opener.Life().Add([open = QPointer(&popup)] {
        if (open)
            open->Destroy();
    });

    // The event is copied, as the click comes after this call has returned.
    const auto logging = [this](const Event& event) { return [this, event] { analytics_.LogEvent(event); }; };
    if (auto* single = qobject_cast<Vantrel::SingleChoicePopup*>(&popup))
        single->Setup(logging(primaryEvent));
    else if (auto* choice = qobject_cast<Vantrel::DoubleChoicePopup*>(&popup))
        choice->Setup(logging(primaryEvent), logging(secondaryEvent));
    return popup;
}

engine::Node& PopupFactory::PresentScene() const {
    engine::Node* scene = scenes_.Lowest();
    return scene ? *scene : throw std::logic_error("There is no scene to open a popup in");
}

} // namespace Zorbel
