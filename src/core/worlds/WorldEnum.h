#pragma once

#include "platform/data/Enum.h"

namespace Zorbel {

/// The names are the keys of the worlds in the stored game progress: never rename one.
DATA_ENUM(WorldEnum, Bathroom, Jungle, Ice, Farm, Egypt, Circus, Mythology, Pirate, Prehistoric, Space, Sport, Western,
          ArabianNights, Shop, Viking, Halloween, Christmas, Wonderland, FairyTales, Science, Bathtub, LunarNewYear,
          Robot, Music, DreamJob, Food, Toys, Animals, Summer, LastWorld);

} // namespace Zorbel
