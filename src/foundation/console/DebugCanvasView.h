#pragma once

#include "foundation/console/DebugLines.h"
#include "platform/engine/nodes/Node.h"

namespace Vantrel {

class CheatDebugModeToggle;

/// The testers' view of the log, over every scene. It hears nothing while it is off or paused.
class DebugCanvasView : public engine::Node {
    Q_OBJECT
    /// The tags that the filter panel offers.
    ZORBEL_PROPERTY(QStringList, filters)
    ZORBEL_PROPERTY(QStringList, activeFilters)
    ZORBEL_PROPERTY(QAbstractItemModel*, lines)
    ZORBEL_PROPERTY(bool, active)
    ZORBEL_PROPERTY(bool, expanded)
    ZORBEL_PROPERTY(bool, paused)
    ZORBEL_PROPERTY(bool, filtersOpen)

public:
    bool IsActive() const { return active(); }
    /// Also stores the choice in `CheatDebugModeToggle`.
    void SetActive(bool value);
    void SetVisibility(bool value);

Q_SIGNALS:
    void hideClicked();
    void clearClicked();
    void lineClosed(int row);
    void filterClicked(const QString& tag);

protected:
    void Created() override;

private:
    engine::Injected<ILogger> logger_{this};
    engine::Injected<CheatDebugModeToggle> toggle_{this};
    engine::Injected<IPersistentKeyValueStorage> storage_{this};
    DebugLines lines_;
    std::optional<DebugFilterWindow> filterWindow_;
};

/// Binds the one `DebugCanvasView`, made on the stage's overlay when the container starts.
void DebugConsoleInstaller(di::Container& container);

} // namespace Vantrel
