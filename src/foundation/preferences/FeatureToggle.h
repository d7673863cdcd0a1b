#pragma once

#include "foundation/preferences/KeyValueStorage.h"
#include "platform/data/Enum.h"
#include "platform/rx/ReactiveProperty.h"

#include <algorithm>

namespace Vantrel {

/// A switch kept in the preferences under its own key. While the key is absent, its default holds.
class FeatureToggle {
public:
    virtual ~FeatureToggle() = default;
    FeatureToggle(const FeatureToggle&) = delete;

    const QString& PrefKey() const { return key_; }
    virtual bool Enabled() const = 0;

protected:
    FeatureToggle(IPersistentKeyValueStorage& prefs, QString key) : prefs_(prefs), key_(std::move(key)) {}

    IPersistentKeyValueStorage& prefs_;

private:
    QString key_;
};

DATA_ENUM(ForcedState, Default, On, Off);

/// A toggle stored as 1 or 0.
class FeatureToggleOnOff : public FeatureToggle {
public:
    using ForcedState = Vantrel::ForcedState;

    FeatureToggleOnOff(IPersistentKeyValueStorage& prefs, QString key, bool enabledByDefault)
        : FeatureToggle(prefs, std::move(key)), enabledByDefault_(enabledByDefault) {}

    bool Enabled() const override;
    bool EnabledByDefault() const { return enabledByDefault_; }
    ForcedState OverridenValue() const;
    void ForceAs(ForcedState state);

private:
    bool enabledByDefault_;
};

/// A toggle stored as a text. It counts as enabled while a value overrides the default.
class FeatureToggleMultiVal : public FeatureToggle {
public:
    FeatureToggleMultiVal(IPersistentKeyValueStorage& prefs, QString key, std::optional<QString> defaultValue)
        : FeatureToggle(prefs, std::move(key)), defaultValue_(std::move(defaultValue)) {}

    bool Enabled() const override;
    const std::optional<QString>& DefaultValue() const { return defaultValue_; }
    std::optional<QString> Value() const;
    void SetValue(const std::optional<QString>& value);

private:
    std::optional<QString> defaultValue_;
};

/// A toggle that holds an enumerator as a reactive value and stores its name. An unknown name reads as the default.
template <data::NamedEnum E>
class EnumToggle : public FeatureToggleMultiVal {
public:
    EnumToggle(IPersistentKeyValueStorage& prefs, QString key, E defaultMember)
        : FeatureToggleMultiVal(prefs, std::move(key), data::EnumName(defaultMember)),
          selected_(data::EnumFromName<E>(*Value()).value_or(defaultMember)) {
        selected_.Skip(1).Subscribe(lifetime_, [this](E member) { SetValue(data::EnumName(member)); });
    }

    rx::ReactiveProperty<E>& Selected() { return selected_; }
    const rx::ReactiveProperty<E>& Selected() const { return selected_; }
    void SelectNext() { Step(1); }
    void SelectPrevious() { Step(-1); }

private:
    void Step(int offset) {
        const auto members = data::EnumValues<E>();
        const auto index = std::find(members.begin(), members.end(), selected_.Value()) - members.begin();
        selected_.Set(members[(index + std::ssize(members) + offset) % std::ssize(members)]);
    }

    rx::ReactiveProperty<E> selected_;
    rx::Lifetime lifetime_;
};

} // namespace Vantrel
