/*
 * Numbers the photo booth's analytics events in steps of ten, with the failed purchase, 21, beside
 * the purchase, 20, and names their logger.
 */
#pragma once

#include "core/analytics/AnalyticsEventLogger.h"
#include "platform/data/Enum.h"

namespace Zorbel::Rewards {

DATA_ENUM(ShopPhotoBoothAnalyticsEvent, Unknown = 0, ScreenEngagement_TakePicture = 10, ScreenEngagement_BuyMask = 20,
          ScreenEngagement_BuyMask_Fail = 21, ScreenEngagement_SavePicture = 30, ScreenEngagement_RetakePicture = 40);

using PhotoBoothEventLogger = IAnalyticsEventLogger<ShopPhotoBoothAnalyticsEvent>;

} // namespace Zorbel::Rewards
