#pragma once
// Every module class of the client, in module order. Where the real module is not in the tree
// yet, a marked stand-in of client/core/standin/ takes its place.

#include "platform/native/NativeModule.h"
#include "client/core/EventModule.h"
#include "platform/ads/AdsModule.h"
#include "platform/analytics/AnalytcsModule.h"
#if __has_include("client/modules/ItemModule.h")
#include "client/modules/ItemModule.h"
#else
#include "client/core/standin/ItemModuleStandIn.h"
#endif
#include "platform/login/LoginModule.h"
#include "platform/iap/IAPModule.h"
#include "platform/notification/NotificationModule.h"
#include "platform/wordfilter/WordFilterModule.h"
#if __has_include("client/modules/GameModule.h")
#include "client/modules/GameModule.h"
#else
#include "client/core/standin/GameModuleStandIn.h"
#endif
#if __has_include("client/modules/BagModule.h")
#include "client/modules/BagModule.h"
#else
#include "client/core/standin/BagModuleStandIn.h"
#endif
#if __has_include("client/modules/PlayerModule.h")
#include "client/modules/PlayerModule.h"
#else
#include "client/core/standin/PlayerModuleStandIn.h"
#endif
#include "menu/shop/ShopModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/task/TaskModule.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/fund/FundModule.h"
