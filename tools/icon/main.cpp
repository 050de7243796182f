// lockbox-icon: rasterises the game's SVG icon into the PNG sizes that desktops look for.
// usage: lockbox-icon ICON.svg OUTDIR SIZE... (writes OUTDIR/SIZE.png)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: lockbox-icon ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 4096) {
            std::fprintf(stderr, "lockbox-icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        // A fresh read each time: the rasteriser consumes the stream.
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        if (rw) SDL_RWclose(rw);
        std::string out = std::string(argv[2]) + "/" + std::to_string(size) + ".png";
        if (!s || s->w != size || s->h != size || IMG_SavePNG(s, out.c_str()) != 0) {
            std::fprintf(stderr, "lockbox-icon: cannot make %s: %s\n", out.c_str(), IMG_GetError());
            ++failures;
        }
        if (s) SDL_FreeSurface(s);
    }
    return failures ? 1 : 0;
}
