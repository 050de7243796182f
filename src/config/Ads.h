// Compiled-in identifiers of the game's ad accounts (its store page is in Config.h).
#pragma once

namespace config {

// Ad network of adapter slot 1: ad-spot numbers and API keys.
inline constexpr const char* AD1_REWARD_ID = "418207";
inline constexpr const char* AD1_INTER_ID = "418208";
inline constexpr const char* AD1_REWARD_KEY = "3f6c2a9e81d04b7f95e2c4a8d1b06e7f2a9c3d5e";
inline constexpr const char* AD1_INTER_KEY = "9b1e4d7a2c5f80e36a9d1c4b7e2f05a8d3c6b9e1";
// Ad network of adapter slot 3: placement names and the game's identifier.
inline constexpr const char* AD3_REWARD_ID = "rewarded";
inline constexpr const char* AD3_INTER_ID = "video";
inline constexpr const char* AD3_TOP_BANNER_ID = "banner";
inline constexpr const char* AD3_GAME_ID = "3904117";

}  // namespace config
