/*
 * Binds the logger, its file, the build information and the debug console in one go. The log file
 * is eager because it has to record without anyone asking for it.
 */
#include "core/diagnostics/DebugInstaller.h"

#include "core/diagnostics/BuildInformation.h"
#include "foundation/console/DebugCanvasView.h"
#include "foundation/logging/LogFile.h"
#include "platform/di/Container.h"
#include "platform/engine/time/Clock.h"

namespace Zorbel {

void DebugInstaller(di::Container& container) {
    container.Bind<Vantrel::Logger>().As<Vantrel::ILogger>();
    container
        .BindFactory<Vantrel::LogFile>([](di::Container& app) {
            // The application must be bound by the time the file is created.
            const QString path = app.Resolve<host::IApplication>().DataFolder() + "/zorbel.log";
            return std::make_unique<Vantrel::LogFile>(app.Resolve<Vantrel::ILogger>(), path);
        })
        .Eager();
    container.Bind<BuildInformation>().As<IBuildInformation>();
    Vantrel::DebugConsoleInstaller(container);
}

} // namespace Zorbel
