#pragma once

#include "platform/di/Container.h"
#include "platform/rx/Observable.h"

#include <QString>

namespace Zorbel::DevTools {

/// One row of the secret menu. By itself it is a line of text.
class IOption {
public:
    virtual ~IOption() = default;
    /// A remark in `<size=25>...</size>` is shown smaller. Untranslated unless the row has a `TitleTextId`.
    virtual QString Title() const = 0;
    /// The text that a row shown to parents as well as testers has in every language; empty for testers' rows.
    virtual QString TitleTextId() const { return {}; }
};

/// A value that two buttons step through.
class IValueListOption : public IOption {
public:
    virtual void Next() = 0;
    virtual void Previous() = 0;
    /// In words the rows translate: "On", "Off", "Default (On)", "10 s", or a name.
    virtual QString ToString() const = 0;
    /// Changes that come from elsewhere; the row refreshes after its own steps anyway.
    virtual rx::Observable<> OnValueChanged() const { return rx::Never<rx::Unit>(); }
};

/// A button.
class IActionOption : public IOption {
public:
    virtual void Perform() = 0;
};

/// Opens or closes the menu.
class ISecretMenuTrigger {
public:
    virtual ~ISecretMenuTrigger() = default;
    virtual void ToggleSecretMenu() = 0;
};

/// Makes each a row, in this order, of every OptionList made in `container`.
template <class... Options>
void BindOptions(di::Container& container) {
    (container.Bind<Options>().template As<IOption>(), ...);
}

} // namespace Zorbel::DevTools
