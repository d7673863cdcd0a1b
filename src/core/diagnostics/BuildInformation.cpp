#include "core/diagnostics/BuildInformation.h"

namespace Zorbel {
namespace {

/// Raised with each release.
constexpr int kBuildNumber = 1;

} // namespace

int BuildInformation::BuildNumber() const {
    return kBuildNumber;
}

} // namespace Zorbel
