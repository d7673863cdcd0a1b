/*
 * Checks that an incomplete set of settings is refused, that mixed case is accepted and that near
 * misses of an environment's name are not.
 */
#include "core/credentials/Credentials.h"
#include "platform/host/Settings.h"

#include <gtest/gtest.h>

namespace Zorbel {
namespace {

TEST(Credentials, NeedEverySettingAndAKnownEnvironment) {
    host::Settings settings(
        {{"backend.clientId", "7"}, {"backend.clientSecret", "c2VjcmV0"}, {"backend.environment", "ProDuction"}});
    // Only the IV is missing. An unknown environment would throw an `invalid_argument`, which is
    // no `runtime_error` and could not satisfy this.
    EXPECT_THROW(RetrieveCredentials(settings), std::runtime_error);

    settings.Override("backend.clientSecretIv", "00ff");
    const auto credentials = RetrieveCredentials(settings);
    EXPECT_EQ(credentials.backendClientSecret, "c2VjcmV0");
    EXPECT_EQ(credentials.backendEnvironment, Vantrel::BackendServer::Prod);

    for (const char* environment : {"pact", "prod", ""})
        EXPECT_THROW(ServerFromString(environment), std::invalid_argument) << environment;
}

} // namespace
} // namespace Zorbel
