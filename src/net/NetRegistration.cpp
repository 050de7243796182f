/*
 * Registers the network components with the engine's registry once per process: a static flag, set
 * before the first registration, turns later calls into no-ops.
 */
#include "net/NetRegistration.h"

#include "net/MyBanner.h"
#include "net/QueHttp.h"
#include "net/VoiceDownload.h"
#include "net/ads/AdNetworks.h"
#include "net/sdk/AdNetworkSdks.h"
#include "net/sdk/StandInAdView.h"

void RegisterNetComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    QueHttp::Register();
    VoiceDownload::Register();
    MyBanner::Register();
    AdNetwork4Listener::Register();
    Network1Banner::Register();
    StandInAdView::Register();
}
