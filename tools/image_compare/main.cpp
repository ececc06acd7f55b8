// Compares two pictures of the same screen: the same size, and few pixels that differ by more
// than a small step in any channel (a font's hinting or a blend's rounding moves a few; a moved
// button, a clipped text or a changed colour moves many). Prints one line with the figures;
// exits 0 when they match, 1 when not, 2 when a picture cannot be read.
//
//   bloodspire_image_compare CURRENT.png REFERENCE.png [--diff OUT.png]

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A pixel counts as changed past this step (of 255) in any channel.
constexpr int kChannelStep = 40;
// The pictures match while at most this fraction of their pixels changed.
constexpr double kChangedFraction = 0.001;

SDL_Surface* Load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (loaded == nullptr) {
        std::fprintf(stderr, "cannot read %s: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

Uint32 At(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: bloodspire_image_compare CURRENT.png REFERENCE.png [--diff OUT.png]\n");
        return 2;
    }
    const char* diffFile = argc >= 5 && std::string_view(argv[3]) == "--diff" ? argv[4] : nullptr;
    SDL_Surface* current = Load(argv[1]);
    SDL_Surface* reference = Load(argv[2]);
    if (current == nullptr || reference == nullptr) {
        return 2;
    }
    if (current->w != reference->w || current->h != reference->h) {
        std::printf("%s: %dx%d, the reference is %dx%d\n", argv[1], current->w, current->h,
                    reference->w, reference->h);
        return 1;
    }
    SDL_Surface* diff = diffFile != nullptr
                            ? SDL_CreateRGBSurfaceWithFormat(0, current->w, current->h, 32,
                                                             SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    long changed = 0;
    double sum = 0;
    for (int y = 0; y < current->h; ++y) {
        for (int x = 0; x < current->w; ++x) {
            const Uint32 a = At(*current, x, y), b = At(*reference, x, y);
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(static_cast<int>((a >> shift) & 0xff) -
                                       static_cast<int>((b >> shift) & 0xff));
                worst = std::max(worst, d);
                sum += d;
            }
            const bool moved = worst > kChannelStep;
            changed += moved ? 1 : 0;
            if (diff != nullptr) {
                // The reference faded, the changed pixels in red.
                const Uint32 grey = ((b & 0xff) + ((b >> 8) & 0xff) + ((b >> 16) & 0xff)) / 12;
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(diff->pixels) + y * diff->pitch)[x] =
                    moved ? 0xffff0000u : 0xff000000u | grey << 16 | grey << 8 | grey;
            }
        }
    }
    const double pixels = static_cast<double>(current->w) * current->h;
    const double fraction = static_cast<double>(changed) / pixels;
    const bool same = fraction <= kChangedFraction;
    std::printf("%s: %.2f%% of the pixels changed (at most %.2f%%), mean difference %.2f\n",
                argv[1], fraction * 100.0, kChangedFraction * 100.0, sum / (pixels * 3));
    if (diff != nullptr) {
        IMG_SavePNG(diff, diffFile);
        SDL_FreeSurface(diff);
    }
    SDL_FreeSurface(current);
    SDL_FreeSurface(reference);
    return same ? 0 : 1;
}
