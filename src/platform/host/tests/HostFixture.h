#pragma once

#include "platform/engine/time/Clock.h"
#include "platform/engine/time/FrameLoop.h"
#include "platform/host/DesktopHost.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace host {

/// A headless device in a fresh folder, its clock standing at a Monday morning.
class HostFixture : public testing::Test {
protected:
    void Restart() { device.emplace(dataFolder, clock, frames); }

    QTemporaryDir temporary;
    QString dataFolder = temporary.filePath("data");
    engine::Clock clock{QDateTime({2026, 3, 2}, {10, 15, 42})};
    engine::FrameLoop frames{clock};
    std::optional<DesktopHost> device{std::in_place, dataFolder, clock, frames};
};

} // namespace host
