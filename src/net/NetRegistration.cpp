#include "net/NetRegistration.h"

#include "net/QueHttp.h"
#include "net/VoiceDownload.h"

void RegisterNetComponents() {
    QueHttp::Register();
    VoiceDownload::Register();
}
