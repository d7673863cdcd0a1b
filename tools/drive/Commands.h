#pragma once

#include "platform/data/Fields.h"

class QString;

namespace Zorbel::Testing {

class Player;

/// Carries out one line of zorbel-drive's language and gives its answer.
data::Json Obey(Player& player, const QString& line);

} // namespace Zorbel::Testing
