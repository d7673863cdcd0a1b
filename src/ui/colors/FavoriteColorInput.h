#pragma once

#include "core/progress/FavoriteColor.h"
#include "platform/engine/nodes/Node.h"
#include "platform/rx/ReactiveProperty.h"

namespace Zorbel {

/// The choice of one of the eight colours. Blueprints use HomeFavoriteColorInput.qml or
/// OnboardingFavoriteColorInput.qml.
class FavoriteColorInput : public engine::Node {
    Q_OBJECT
    /// The chosen colour's word.
    ZORBEL_PROPERTY(QString, chosen, "yellow")

public:
    /// The screen presets it, and reads or follows it.
    rx::ReactiveProperty<ZorbelFavoriteColor>& CurrentColor() { return currentColor_; }

Q_SIGNALS:
    void colorClicked(const QString& word);

private:
    void Created() override;

    rx::ReactiveProperty<ZorbelFavoriteColor> currentColor_{ZorbelFavoriteColor::Yellow};
};

} // namespace Zorbel
