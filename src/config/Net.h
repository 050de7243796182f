// The maker's web server and the settings shared with it.
#pragma once

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace config {

// Base address of the maker's web server; --server replaces it (the reference server, a test
// server). The callers add their paths ("adv/AdList/", "GAME/LOCKBOX27/GetDate.php" ...).
inline constexpr std::string_view HTTP_SERVER_URL = "https://api.lockbox-game.example/";
// The same as a setting, below --server and above the build's address (the tests point it at a
// closed loopback port, so that no run reaches outside the machine).
inline constexpr const char* HTTP_SERVER_SETTING = "LOCKBOX_SERVER";

// The voice-pack token's salt, 9 ASCII letters and digits, shared with the server. It is a
// setting: the environment variable below replaces the build's value. Never logged or shown.
inline constexpr const char* VOICE_SALT_SETTING = "LOCKBOX_VOICE_SALT";
inline constexpr std::string_view VOICE_SALT_DEFAULT = "Qz7rLk27v";

inline bool IsValidSalt(std::string_view s) {
    if (s.size() != 9) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) || c >= 0x80) return false;
    return true;
}

// The salt in force: the setting when it holds a valid salt, else the build's value. *rejected
// tells the caller that a setting was present but unusable (so it can say so without the value).
inline std::string VoiceSalt(bool* rejected = nullptr) {
    const char* v = std::getenv(VOICE_SALT_SETTING);
    if (rejected) *rejected = v && !IsValidSalt(v);
    if (v && IsValidSalt(v)) return v;
    return std::string(VOICE_SALT_DEFAULT);
}

// Network 4's SDK settings (its stand-in SDK checks their shape as the real one would).
inline constexpr const char* AD4_SDK_KEY =
    "q3X9vLm2Rk8TzW4nYp6bHc1JdF7sGa5UeQ0iKo3MxV9rNt2LwZ8yBj4Pf6Dh1Cg7Sk5Ea0Ru3Im9Ox2Tn8Vb4W";
inline constexpr const char* AD4_TEST_DEVICE_IDS[2] = {"3f1c9a52-7b4e-4d08-9e61-2a5c8f0b7d43",
                                                       "b85e0d17-c2a9-4f63-81d4-6e9a3c5f2b08"};

}  // namespace config
