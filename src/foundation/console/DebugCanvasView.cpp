/*
 * Connects the log, the debug toggle and the tag filters to the console's view. New records go
 * into `lines_` while the view is active and not paused, and the filter window's tags are mirrored
 * into `activeFilters`. The installer builds the view from its blueprint and ties the node's life
 * to the container's.
 */
#include "foundation/console/DebugCanvasView.h"

#include "foundation/preferences/Toggles.h"
#include "platform/engine/nodes/Blueprints.h"
#include "platform/engine/stage/Stage.h"

namespace Vantrel {

ZORBEL_QML_TYPE(DebugCanvasView);

void DebugCanvasView::SetActive(bool value) {
    active.Set(value);
    toggle_->ForceAs(value ? ForcedState::On : ForcedState::Off);
    SetVisibility(value);
}

void DebugCanvasView::SetVisibility(bool value) {
    expanded.Set(value);
    if (!value)
        filtersOpen.Set(false);
}

void DebugCanvasView::Created() {
    lines.Set(&lines_);
    // Passes through `ForceAs` as well, so the toggle's state is stored as soon as the view
    // exists.
    SetActive(toggle_->Enabled());
    logger_->NewLog().Subscribe(Life(), [this](const Log& record) {
        if (active() && !paused())
            lines_.Add(record);
    });

    // `shownTags` refers into `filterWindow_`, so the window must not be replaced while the
    // subscription below lives.
    const auto& shownTags = filterWindow_.emplace(filters(), *storage_).ActiveFilters();
    // A toggle adds or removes one tag, so watching the count catches it.
    shownTags.ObserveCountChanged(true).Subscribe(
        Life(), [this, &shownTags] { activeFilters.Set(QStringList(shownTags.begin(), shownTags.end())); });

    On(&DebugCanvasView::hideClicked, [this] { SetVisibility(!expanded()); });
    On(&DebugCanvasView::clearClicked, [this] { lines_.Clear(); });
    On(&DebugCanvasView::lineClosed, [this](int row) { lines_.Remove(row); });
    On(&DebugCanvasView::filterClicked, [this](const QString& tag) { filterWindow_->Toggle(tag); });
}

void DebugConsoleInstaller(di::Container& container) {
    const auto make = [](di::Container& c) {
        engine::Node& node = c.Resolve<engine::Blueprints>().Instantiate("foundation/console/DebugConsole.qml",
                                                                         c.Resolve<engine::Stage>().Overlay(), c);
        // The overlay may be cleared before the container ends.
        const auto destroy = [alive = QPointer(&node)](DebugCanvasView*) { engine::Blueprints::DestroyNow(alive); };
        // The pointer is to the view found in the node, but its deleter destroys the whole node.
        return std::shared_ptr<DebugCanvasView>(node.Find<DebugCanvasView>(), destroy);
    };
    container.BindFactory<DebugCanvasView>(make).Eager();
}

} // namespace Vantrel
