#pragma once

#include <QStringList>

namespace Zorbel {

/// What the `Tip` buttons of a screen report to. The detail is shown by `TipDetail { tipName: ... }`.
class ITipListScreenController {
public:
    virtual ~ITipListScreenController() = default;
    virtual void RequestDetailScreen(const QString& tipName) = 0;
};

/// Tips on one subject, shown by both the tutorial and the parents' dashboard.
struct TipList {
    QString titleTextId;
    QString tipType;
    /// Each names a drawing in art/ and two texts: "tips/NAME" and "tips/NAMEText".
    QStringList tips;
};

TipList TroubleshootTipList();
TipList HowToPlayTipList();

} // namespace Zorbel
