#pragma once

#include "platform/host/Preferences.h"

namespace Vantrel {

/// Small settings that outlast a run. A key holds an integer or a text; read as the other kind it gives the default.
class IPersistentKeyValueStorage {
public:
    virtual ~IPersistentKeyValueStorage() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual void DeleteKey(const QString& key, host::Sync sync = host::Sync::Now) = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, const QString& value, host::Sync sync = host::Sync::Now) = 0;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;
};

/// The storage over the device's preferences.
class VexoPrefsStorage : public IPersistentKeyValueStorage {
public:
    explicit VexoPrefsStorage(host::IPreferences& store) : store_(store) {}

    bool HasKey(const QString& key) const override;
    void DeleteKey(const QString& key, host::Sync sync = host::Sync::Now) override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, const QString& value, host::Sync sync = host::Sync::Now) override;
    int GetInt(const QString& key, int defaultValue) const override;
    QString GetString(const QString& key, const QString& defaultValue) const override;

private:
    host::IPreferences& store_;
};

/// A storage that persists nothing.
class InMemoryPrefs : private host::MemoryPreferences, public VexoPrefsStorage {
public:
    InMemoryPrefs() : VexoPrefsStorage(static_cast<IPreferences&>(*this)) {}
};

} // namespace Vantrel
