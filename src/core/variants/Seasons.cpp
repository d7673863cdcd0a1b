/*
 * Loads the dates of the special seasons from a Qt resource.
 */
#include "core/variants/Seasons.h"

#include "foundation/tables/TableFile.h"

namespace Zorbel {

SeasonalEventMap LoadSeasonalEventMap() {
    return Vantrel::LoadTable<SeasonalEventMap>(":/core/variants/seasons.json");
}

} // namespace Zorbel
