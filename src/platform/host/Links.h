#pragma once

#include <QString>

namespace host {

/// Hands the user over to other programs.
class ILauncher {
public:
    virtual ~ILauncher() = default;

    /// Opens a web, mail or store link; any other is ignored with a warning.
    virtual void OpenUrl(const QString& url) = 0;
    /// Starts an installed program by its package name. Throws `std::runtime_error` if there is none.
    virtual void LaunchApp(const QString& package) = 0;
};

/// The links with which other programs have opened this one.
class IIncomingLinks {
public:
    virtual ~IIncomingLinks() = default;
    /// The link that has not been taken yet, or empty. Each link is given once.
    virtual QString TakePendingLink() = 0;
};

} // namespace host
