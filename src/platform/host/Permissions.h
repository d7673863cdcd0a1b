#pragma once

namespace host {

enum class Permission { Camera, Gallery, Notifications };

/// What the user lets the program use.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    virtual bool IsGranted(Permission permission) const = 0;
    /// Asks the user, who may refuse.
    virtual void Request(Permission permission) = 0;
};

} // namespace host
