// The maker's server answers as outside data: whatever bytes arrive go through the JSON reading of
// QueHttp and each caller's reading of its answer (the ad list, the banner description, the date)
// without a crash, and the ad list always comes out as an order of the five slots.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "net/MyBanner.h"
#include "net/QueHttp.h"
#include "net/VoiceDownload.h"
#include "net/ads/AdClass.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json value;
    const QUE_RESULT_ERROR_NO err = QueHttp::ParseJsonAnswer(text, value);
    if (!value.is_object() && err == RESULT_ERROR_NO_NON) std::abort();  // success needs an object
    const std::array<int, 5> order = AdClass::ApplyPriorityList(value, {4, 3, 1, 2, 0});
    std::array<int, 5> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != std::array<int, 5>{0, 1, 2, 3, 4}) std::abort();
    (void)MyBanner::ReadDescription(value, true);
    (void)MyBanner::ReadDescription(value, false);
    if (auto date = VoiceDownload::DateOf(value)) (void)VoiceDownload::Token(*date, "Ab3Cd4Ef5");
    return 0;
}
