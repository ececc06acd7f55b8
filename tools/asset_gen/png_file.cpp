/*
 * Turns an image into PNG bytes in memory: libpng hands its output to a callback that appends it
 * to the returned vector.
 */
#include "png_file.h"

#include <png.h>

#include <csetjmp>

namespace bs::assets {
namespace {

// The io pointer is the vector that EncodePng registers with png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but passing null would make libpng use its own flush, which expects a
// FILE.
void NoFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return {};
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // Rows are built before the jump point so that a libpng error cannot skip a destructor.
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.Height()));
    const auto* base = reinterpret_cast<const std::uint8_t*>(image.Pixels().data());
    for (int y = 0; y < image.Height(); ++y) {
        // A row is width * 4 bytes, so at width 96 row 2 starts at byte 768.
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(base + y * image.Width() * 4);
    }
    // A libpng error in the calls below jumps back here, and the partial output is dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
                 static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace bs::assets
