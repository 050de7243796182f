/*
 * Implements the platform services on SDL and std::filesystem, with their settings held in
 * file-level variables that last for the whole run. The folder getters fill in a default on first
 * use, so a data folder chosen beforehand wins. Folder paths are passed on with a closing slash,
 * which lets callers append a file name directly. The quit flag, interval and overrides are only
 * stored here for other code to poll.
 */
#include "engine/Platform.h"

#include <SDL.h>

#include <filesystem>

#include "engine/Log.h"

namespace engine::platform {

namespace {
std::string g_dataDir, g_cacheDir, g_lang, g_server;
std::vector<std::string> g_urls;
bool g_quit = false, g_headless = false;
int g_interval = 0;

std::string WithSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

// An empty g_dataDir means that no folder has been chosen yet. After SetDataDir("x") it holds
// "x/", so this returns at once and SDL's path is never asked for.
void EnsureDefaults() {
    if (!g_dataDir.empty()) return;
    char* pref = SDL_GetPrefPath("Lockbox", "Lockbox");
    std::string base = pref ? pref : "./lockbox-data/";
    SDL_free(pref);
    SetDataDir(base);
}
}  // namespace

std::string FindAssetDir() {
    std::vector<std::string> candidates;
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(std::string(base) + "../share/lockbox/assets/");
        SDL_free(base);
    }
    candidates.push_back(WithSlash(LOCKBOX_ASSET_DIR));
    std::error_code ec;
    // A folder counts as content only if it holds catalog.json. With the error code passed in, a
    // failed lookup moves on to the next candidate instead of throwing.
    for (const std::string& c : candidates)
        if (std::filesystem::is_regular_file(c + "catalog.json", ec)) {
            // Folds the ".." of the installed candidate, so "/p/bin/../share" becomes "/p/share".
            // If that fails, the raw candidate is still usable, since it already ends in a slash.
            auto clean = std::filesystem::weakly_canonical(c, ec);
            return ec ? c : WithSlash(clean.string());
        }
    Log("no game content beside the program or in " + candidates.back());
    return candidates.back();
}

std::string FindGeneratedDir(const std::string& assetDir) {
    // Installed, what the build made lies beside the content; in the source tree, in the build's folder.
    std::error_code ec;
    const std::filesystem::path content = std::filesystem::weakly_canonical(assetDir, ec);
    const std::filesystem::path source = std::filesystem::weakly_canonical(LOCKBOX_ASSET_DIR, ec);
    if (content != source) {
        std::filesystem::path beside = content.parent_path() / "generated";
        // A path with a closing slash has an empty file name, and its parent is the same folder
        // without the slash. "/p/assets/" therefore needs two steps up to give "/p/generated".
        if (content.filename().empty()) beside = content.parent_path().parent_path() / "generated";
        if (std::filesystem::is_directory(beside, ec)) return WithSlash(beside.string());
    }
    return WithSlash(LOCKBOX_GENERATED_DIR);
}

void SetDataDir(const std::string& dir) {
    g_dataDir = WithSlash(dir);
    g_cacheDir = g_dataDir + "cache/";
    std::error_code ec;
    // Creates the data folder as well, being the parent of the cache. On failure both paths stay
    // set and only the log tells of it.
    std::filesystem::create_directories(g_cacheDir, ec);
    if (ec) Log("cannot create data folder " + g_dataDir + ": " + ec.message());
}

const std::string& DataDir() {
    EnsureDefaults();
    return g_dataDir;
}
const std::string& CacheDir() {
    EnsureDefaults();
    return g_cacheDir;
}

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // SDL ends the array with an entry whose language is null, and one SDL_free releases the whole
    // block.
    for (SDL_Locale* l = locales; l->language; ++l) {
        std::string s = l->language;
        if (l->country) s += std::string("_") + l->country;
        out.push_back(s);
    }
    SDL_free(locales);
    return out;
}

void SetLanguageOverride(const std::string& name) { g_lang = name; }
const std::string& LanguageOverride() { return g_lang; }

std::optional<int> NativeLanguageQuery() { return std::nullopt; }

void OpenURL(const std::string& url) {
    // Recorded before the headless test and the attempt to open, so the list also holds links that
    // no browser showed.
    g_urls.push_back(url);
    Log("open url: " + url);
    if (!g_headless && SDL_OpenURL(url.c_str()) != 0) Log(std::string("cannot open url: ") + SDL_GetError());
}

const std::vector<std::string>& OpenedURLs() { return g_urls; }

void Quit() { g_quit = true; }
bool QuitRequested() { return g_quit; }
void ResetQuit() { g_quit = false; }

void SetPresentationInterval(int interval) { g_interval = interval < 0 ? 0 : interval; }
int PresentationInterval() { return g_interval; }

void SetServerOverride(const std::string& url) { g_server = url; }
const std::string& ServerOverride() { return g_server; }

void SetHeadless(bool headless) { g_headless = headless; }
bool IsHeadless() { return g_headless; }

}  // namespace engine::platform
