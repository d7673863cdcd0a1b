#pragma once

#include "platform/engine/nodes/Node.h"

#include <QDate>

namespace Vantrel {
class IProfile;
}

namespace Zorbel {
class BirthdayField;
class FormField;
class IProfileCreationController;
} // namespace Zorbel

namespace Zorbel::Dashboard {

/// A child's name and birthday, as both the creation and the edition ask for them. Blueprints use ProfileForm.qml.
class ProfileFormPresenter : public engine::Node {
    Q_OBJECT

public:
    void Fill(Vantrel::IProfile& profile);
    /// Whether the form may be sent. Shakes each field that stands in the way.
    bool Check();

    QString Name() const;
    std::optional<QDate> Birthday() const;

private:
    void Created() override;

    engine::Injected<IProfileCreationController> rules_{this};
    FormField* nameField_ = nullptr;
    BirthdayField* birthdayField_ = nullptr;
};

} // namespace Zorbel::Dashboard
