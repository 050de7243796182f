// Compiled-in configuration: the maker's pages, store pages and the credits' links.
#pragma once

#include <array>
#include <string_view>

namespace config {

// The maker and its addresses are stand-ins until the accounts exist.
inline constexpr std::string_view MAKER_NAME = "Lockbox Studio";
inline constexpr std::string_view MAKER_SITE_URL = "https://lockbox-game.example/";
inline constexpr std::string_view MAKER_SOCIAL_URL = "https://social.example/@lockbox_game";

// This game's own store page (the review prompt, the script's store link, the title's fallback
// link), and the other games of the window on the title, by their numbers
// (1 to 8 the escape series, 201 to 206 the puzzle series).
inline constexpr std::string_view GAME_STORE_URL = "https://store.example/apps/details?id=com.Quenbrook.Lockbox27";
inline constexpr std::array<std::string_view, 8> OTHER_ESCAPE_GAME_URLS = {
    "https://store.example/apps/details?id=example.lockbox.escape01",
    "https://store.example/apps/details?id=example.lockbox.escape02",
    "https://store.example/apps/details?id=example.lockbox.escape03",
    "https://store.example/apps/details?id=example.lockbox.escape04",
    "https://store.example/apps/details?id=example.lockbox.escape05",
    "https://store.example/apps/details?id=example.lockbox.escape06",
    "https://store.example/apps/details?id=example.lockbox.escape07",
    "https://store.example/apps/details?id=example.lockbox.escape08",
};
inline constexpr std::array<std::string_view, 6> OTHER_PUZZLE_GAME_URLS = {
    "https://store.example/apps/details?id=example.lockbox.puzzle01",
    "https://store.example/apps/details?id=example.lockbox.puzzle02",
    "https://store.example/apps/details?id=example.lockbox.puzzle03",
    "https://store.example/apps/details?id=example.lockbox.puzzle04",
    "https://store.example/apps/details?id=example.lockbox.puzzle05",
    "https://store.example/apps/details?id=example.lockbox.puzzle06",
};

// The store page behind a number of the other-games window; any unknown number is this game.
constexpr std::string_view OtherGameUrl(int no) {
    if (no >= 1 && no <= 8) return OTHER_ESCAPE_GAME_URLS[size_t(no - 1)];
    if (no >= 201 && no <= 206) return OTHER_PUZZLE_GAME_URLS[size_t(no - 201)];
    return GAME_STORE_URL;
}

// The credits' links by link number: the maker's site and social page, then the providers of
// what the game is made with. Licences as the Debian packages' copyright files name them.
inline constexpr int CREDIT_LINK_COUNT = 23;
inline constexpr std::array<std::string_view, CREDIT_LINK_COUNT> CREDIT_LINK_URLS = {
    MAKER_SITE_URL,                                           //  0 the maker's site
    MAKER_SOCIAL_URL,                                         //  1 the maker's social page
    "https://www.libsdl.org/",                                //  2 SDL2, zlib License
    "https://github.com/libsdl-org/SDL_image",                //  3 SDL2_image, zlib License
    "https://github.com/libsdl-org/SDL_mixer",                //  4 SDL2_mixer, zlib License
    "https://harfbuzz.github.io/",                            //  5 HarfBuzz, MIT License
    "https://freetype.org/",                                  //  6 FreeType, FreeType License
    "https://github.com/fribidi/fribidi",                     //  7 GNU FriBidi, LGPL 2.1 or later
    "https://www.freedesktop.org/wiki/Software/fontconfig/",  //  8 fontconfig, MIT-style licence
    "https://curl.se/libcurl/",                               //  9 libcurl, curl License
    "https://github.com/nlohmann/json",                       // 10 JSON for Modern C++, MIT License
    "https://www.openssl.org/",                               // 11 OpenSSL, Apache License 2.0
    "https://libzip.org/",                                    // 12 libzip, BSD 3-Clause License
    "https://github.com/yhirose/cpp-httplib",                 // 13 cpp-httplib, MIT License
    "https://github.com/google/googletest",                   // 14 GoogleTest, BSD 3-Clause License
    "https://github.com/google/benchmark",                    // 15 Google Benchmark, Apache License 2.0
    "https://fonts.google.com/noto",                          // 16 Noto Sans and Noto Sans CJK, SIL OFL 1.1
    "https://xiph.org/vorbis/",                               // 17 libogg and libvorbis, BSD 3-Clause License
    "https://github.com/memononen/nanosvg",                   // 18 NanoSVG (inside SDL2_image), zlib License
    "https://zlib.net/",                                      // 19 zlib, zlib License
    "https://github.com/espeak-ng/espeak-ng",                 // 20 eSpeak NG (the voices), GPL 3 or later
    "https://lockbox-game.example/sounds/",                   // 21 our own generated sounds
    "http://www.libpng.org/pub/png/libpng.html",              // 22 libpng, PNG Reference Library License
};

}  // namespace config
