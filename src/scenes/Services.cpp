#include "scenes/Services.h"

#include "engine/core/Node.h"
#include "game/ads/AdmobAOAManager.h"
#include "game/ads/AdmobManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/GDPRScript.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AppsFlyerManager.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/EventTracking.h"
#include "game/services/FirebaseManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"
#include "scenes/SoundManagers.h"

namespace scenes {

namespace {

/// The managers that live for the whole run, each on a child named after it. The remote values come
/// first, because the ad managers read them as they wake.
engine::Node& BuildServices(engine::Node& services) {
    services.name = "Services";
    services.AddChild("FirebaseManager").Add<FirebaseManager>();
    services.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    services.AddChild("RemoteConfigControl").Add<RemoteConfigControl>();
    services.AddChild("EventTracking").Add<EventTracking>();
    services.AddChild("AppsFlyerManager").Add<AppsFlyerManager>().devKey =
        platform::Get().settings.attributionDevKey;

    services.AddChild("AdmobAOAManager").Add<AdmobAOAManager>();
    services.AddChild("AdmobManager").Add<AdmobManager>();
    auto& ads = services.AddChild("AdsManager").Add<AdsManager>();
    ads._typeAds = AdsManager::Inters | AdsManager::Rewarded | AdsManager::Mrec;
    services.AddChild("GDPRScript").Add<Game::GDPRScript>();

    AddSoundManagers(services);
    return services;
}

}  // namespace

void StartServices() {
    Bootstrapper3rd::Execute(BuildServices);
}

}  // namespace scenes
