#pragma once

#include "foundation/localization/LocalizedTextItem.h"
#include "platform/rx/Subject.h"

namespace Vantrel {

/// A popup with one main text, which its blueprint names as `content`.
class Popup : public engine::Node {
    Q_OBJECT
    ZORBEL_PROPERTY(Vantrel::LocalizedTextItem*, content)

public:
    using Action = std::function<void()>;

    void SetId(const QString& id) { Content().SetId(id); }
    void SetReplacements(const QVariantList& replacements) { Content().SetReplacements(replacements); }
    /// It goes at the end of the frame, so every action of the closing click still runs.
    void Close() { Destroy(); }

protected:
    /// Adds `action`, unless it is empty, to those that run on each of `clicks`.
    void AddAction(const rx::Observable<>& clicks, Action action);

private:
    LocalizedTextItem& Content() const;
};

/// A popup that its one button closes. The blueprint's button emits `clicked`.
class SingleChoicePopup : public Popup {
    Q_OBJECT

public:
    SingleChoicePopup();

    void Setup(Action action) { AddAction(clicks_, std::move(action)); }

Q_SIGNALS:
    void clicked();

protected:
    void Start() override;

private:
    rx::Subject<> clicks_;
};

/// A popup that either of its two buttons closes. The blueprint's buttons emit the two signals.
class DoubleChoicePopup : public Popup {
    Q_OBJECT

public:
    DoubleChoicePopup();

    void SetPrimary(Action action) { AddAction(primaryClicks_, std::move(action)); }
    void SetSecondary(Action action) { AddAction(secondaryClicks_, std::move(action)); }
    void Setup(Action primaryAction, Action secondaryAction);

Q_SIGNALS:
    void primaryClicked();
    void secondaryClicked();

protected:
    /// A subclass with a `Start` of its own calls this first.
    void Start() override;

private:
    rx::Subject<> primaryClicks_;
    rx::Subject<> secondaryClicks_;
};

/// A popup with a form, whose value goes to the primary action.
template <class T>
class EditablePopup : public DoubleChoicePopup {
public:
    virtual void SetFormsValue(const T& value, const QVariantList& additionalInformation = {}) = 0;
    virtual T GetFormsValue() const = 0;

    using DoubleChoicePopup::SetPrimary;
    void SetPrimary(std::function<void(const T&)> action) {
        if (action)
            SetPrimary([this, action = std::move(action)] { action(GetFormsValue()); });
    }
};

} // namespace Vantrel
