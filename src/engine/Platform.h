// Platform services: data folders, links, quitting, presentation interval, device language.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// The game's content folder, ending in '/': beside the program when it is installed
// (PREFIX/share/lockbox/assets/ for PREFIX/bin/lockbox), else the folder it was built from.
std::string FindAssetDir();
// Where the files the build makes from the content are (compiled scripts, the string grid).
std::string FindGeneratedDir(const std::string& assetDir);

// Persistent data folder and temporary cache folder, each ending in '/'. Created on first use.
// Defaults come from SDL's pref path; --data-dir replaces both (cache in DIR/cache/).
const std::string& DataDir();
const std::string& CacheDir();
void SetDataDir(const std::string& dir);

// Preferred locales of the user, most preferred first, as "ja_JP", "en", "pt_BR" ...
std::vector<std::string> PreferredLocales();
// --lang: a language name of the string tables ("EN", "JA", "NL" ...), empty when not given.
void SetLanguageOverride(const std::string& name);
const std::string& LanguageOverride();
// The native language query of the phone build; the desktop has none and answers nothing.
std::optional<int> NativeLanguageQuery();

// Opens a link in the browser. Headless, the link is only logged; either way it is recorded.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();

void Quit();
bool QuitRequested();
void ResetQuit();

// Present every (interval + 1)-th display refresh; 0 presents every refresh.
void SetPresentationInterval(int interval);
int PresentationInterval();

// --server: the maker's server address to use instead of the built-in one (empty: built-in).
void SetServerOverride(const std::string& url);
const std::string& ServerOverride();

void SetHeadless(bool headless);
bool IsHeadless();

}  // namespace engine::platform
