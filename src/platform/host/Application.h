#pragma once

#include "platform/rx/Observable.h"

#include <QString>

namespace host {

/// This program as the operating system knows it.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual QString Name() const = 0;
    virtual QString Version() const = 0;
    /// A private folder that survives restarts.
    virtual QString DataFolder() const = 0;

    /// True on going to the background, false on coming back. Changes only.
    virtual rx::Observable<bool> Paused() const = 0;
    virtual void Quit() = 0;
};

/// The picture that covers the program until it has something to show.
class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;
    virtual void HideSplashScreen() = 0;
};

} // namespace host
