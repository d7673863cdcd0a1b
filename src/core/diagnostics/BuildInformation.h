#pragma once

#include "platform/host/Application.h"

namespace Zorbel {

/// Which build this is.
class IBuildInformation {
public:
    virtual ~IBuildInformation() = default;

    virtual QString Version() const = 0;
    virtual int BuildNumber() const = 0;
};

/// The installed app's version, and the number of its release.
class BuildInformation : public IBuildInformation {
public:
    explicit BuildInformation(const host::IApplication& application) : application_(application) {}

    QString Version() const override { return application_.Version(); }
    int BuildNumber() const override;

private:
    const host::IApplication& application_;
};

} // namespace Zorbel
