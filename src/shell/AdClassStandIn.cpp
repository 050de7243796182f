#include "shell/AdClassStandIn.h"

#include "engine/Log.h"

namespace {
// The local static is built on first use, so SetAdFactory() can be called even during static
// initialization.
AdFactory& Factory() {
    static AdFactory f;
    return f;
}
}  // namespace

void SetAdFactory(AdFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<AdPort> MakeAdClass() {
    if (Factory()) return Factory()();
    return std::make_unique<AdClassStandIn>();
}

void AdClassStandIn::AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>&, QueHttp*,
                            AdNetwork4Listener*) {
    engine::Log("ads: no ad networks in this build (" + apiID + ")");
}
