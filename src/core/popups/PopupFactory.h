#pragma once

#include "core/analytics/AnalyticsEvent.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Scenes;
class Stage;
} // namespace engine

namespace Zorbel {

class IAnalyticsService;

/// Opens popups. A click logs its button's event, runs the actions that the caller adds, then closes the popup.
class IPopupFactory {
public:
    using Event = std::optional<AnalyticsEvent>;

    virtual ~IPopupFactory() = default;

    /// Shows the popup over the whole screen. It is made in the container of `owner` and goes with it; without an
    /// owner, with the present scene.
    ///
    ///     popups.Create<Vantrel::DoubleChoicePopup>("core/startup/TermsPopup.qml", this).SetSecondary(...);
    template <std::derived_from<Vantrel::Popup> Kind = Vantrel::SingleChoicePopup>
    Kind& Create(const engine::Blueprint& blueprint, engine::Node* owner = nullptr, const Event& primaryEvent = {},
                 const Event& secondaryEvent = {}) {
        return dynamic_cast<Kind&>(Open(blueprint, owner, primaryEvent, secondaryEvent));
    }

protected:
    virtual engine::Node& Open(const engine::Blueprint& blueprint, engine::Node* owner, const Event& primaryEvent,
                               const Event& secondaryEvent) = 0;
};

/// One serves the whole app.
class PopupFactory final : public IPopupFactory {
public:
    PopupFactory(engine::Stage& stage, engine::Scenes& scenes, IAnalyticsService& analytics)
        : stage_(stage), scenes_(scenes), analytics_(analytics) {}

private:
    engine::Node& Open(const engine::Blueprint& blueprint, engine::Node* owner, const Event& primaryEvent,
                       const Event& secondaryEvent) override;
    engine::Node& PresentScene() const;

    engine::Stage& stage_;
    engine::Scenes& scenes_;
    IAnalyticsService& analytics_;
};

} // namespace Zorbel
