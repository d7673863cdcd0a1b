#pragma once

#include "foundation/preferences/Toggles.h"
#include "foundation/tables/ScriptableDictionary.h"
#include "platform/data/Fields.h"

namespace Zorbel {

/// Gives the variant of the present season.
template <class T>
class ISeasonProvider {
public:
    virtual ~ISeasonProvider() = default;
    virtual const T& Season() const = 0;
};

/// Picks between two variants, anew at each read.
template <class T>
class SeasonProvider : public ISeasonProvider<T> {
public:
    SeasonProvider(T normal, T halloween, const Vantrel::AppSeasonToggle& toggle)
        : normal_(std::move(normal)), halloween_(std::move(halloween)), toggle_(toggle) {}

    const T& Season() const override { return toggle_.IsHalloweenSeason() ? halloween_ : normal_; }

private:
    T normal_;
    T halloween_;
    const Vantrel::AppSeasonToggle& toggle_;
};

/// From the start of one day to the start of another in the same year.
struct SeasonDateRange {
    int beginningMonth = 1;
    int beginningDay = 1;
    int endMonth = 1;
    int endDay = 1;
    DATA_FIELDS(beginningMonth, beginningDay, endMonth, endDay)
};

/// When each special season is. The dates are in seasons.json.
using SeasonalEventMap = Vantrel::ScriptableDictionary<Vantrel::AppSeason, SeasonDateRange>;
SeasonalEventMap LoadSeasonalEventMap();

} // namespace Zorbel
