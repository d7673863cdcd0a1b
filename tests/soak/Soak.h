#pragma once

#include "platform/engine/time/Random.h"
#include "service/LocalService.h"

#include <QString>

// These tests run briefly in ./check and at length in tools/soak, which sets ZORBEL_SOAK_LENGTH and ZORBEL_SOAK_SEED.

namespace Zorbel::Testing {

/// `brief` in ./check; otherwise the given thousandths of `full`.
int SoakLength(int brief, int full);
quint32 SoakSeed();

/// Fails the test if `log` holds a token, signature or code that the service has seen, or a credential of the device.
void ExpectNoSecrets(const QString& log, const Service::LocalService& service, const QString& dataFolder);

/// Spoils `bytes` in one place. JSON mostly stays JSON, with one value of the wrong kind or size.
QByteArray Mutate(QByteArray bytes, engine::Random& random);

} // namespace Zorbel::Testing
