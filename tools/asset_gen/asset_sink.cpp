/*
 * Writes generated files below a root folder and keeps a manifest of them. The WritePng, WriteText
 * and WriteWav calls encode their input and pass it to WriteBytes, which checks the path, writes
 * the file and records size and checksum in entries_. Finish comes last: it deletes files that the
 * old manifest lists and this run did not write, replaces the manifest and then draws the contact
 * sheets. Most errors on the way set failed_ and let the run go on, so that Finish can report them
 * through its result. Pictures reach the sheets only if EnableSheets was called before they were
 * written.
 */
#include "asset_sink.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "png_file.h"
#include "wav_file.h"

namespace bs::assets {
namespace {

constexpr const char* kManifest = "manifest.txt";

// Splits the path at each slash and holds every piece to the rules for a single name, so ".." is
// refused at any depth.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // The bound includes the end of the string, so that "a/" yields a last, empty piece and is
    // refused, as is "a//b".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!IsSafeResourceName(path.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

bool IsSafeResourceName(std::string_view name) {
    // File systems refuse names much past 255 bytes; such a cell is a typo, not a picture.
    if (name.empty() || name.size() > 200 || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters. The cast lets UTF-8 names through.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    return true;
}

AssetSink::AssetSink(std::filesystem::path root) : root_(std::move(root)) {}

void AssetSink::WritePng(const std::string& path, const Image& image) {
    const std::string relative = path + ".png";
    // Checked before encoding, so a repeated path costs little and puts no second copy on a sheet.
    if (Has(relative)) {
        return;
    }
    const auto bytes = EncodePng(image);
    if (bytes.empty()) {
        std::fprintf(stderr, "asset_gen: PNG encoding failed for %s\n", relative.c_str());
        failed_ = true;
        return;
    }
    WriteBytes(relative, bytes);
    if (sheets_) {
        // The group is the folder part of the path: "Icons/48/bloodspire" gives "Icons/48", and
        // since its last part is all digits, the group becomes "Icons". The four icon sizes thus
        // share one sheet.
        std::string group = path.substr(0, path.rfind('/'));
        // Numbered animation folders share one sheet, frames in rows.
        const std::string last = group.substr(group.rfind('/') + 1);
        if (!last.empty() && last.find_first_not_of("0123456789") == std::string::npos) {
            group = group.substr(0, group.rfind('/'));
        }
        sheetImages_[group].push_back(image);
    }
}

void AssetSink::WriteText(const std::string& pathWithExtension, std::string_view text) {
    if (!Has(pathWithExtension)) {
        WriteBytes(pathWithExtension, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
}

void AssetSink::WriteWav(const std::string& path, const std::vector<float>& samples, int channels) {
    const std::string relative = path + ".wav";
    if (!Has(relative)) {
        WriteBytes(relative, EncodeWav(samples, channels));
    }
}

// The key includes the extension, so a picture and a text file may share a base name. Files that
// could not be written have no entry and do not count.
bool AssetSink::Has(const std::string& pathWithExtension) const {
    return entries_.count(pathWithExtension) > 0;
}

void AssetSink::EnableSheets(std::filesystem::path folder) {
    sheets_ = true;
    sheetFolder_ = std::move(folder);
}

// Common end of all resource writes. An entry is made only after the file was written and closed
// without error, so the manifest lists no file whose write failed.
void AssetSink::WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    if (!IsSafeRelativePath(relative)) {
        std::fprintf(stderr, "asset_gen: refusing unsafe path %s\n", relative.c_str());
        failed_ = true;
        return;
    }
    const std::filesystem::path full = root_ / relative;
    std::error_code ec;
    // The error code is not looked at here: if the folder is missing, opening the stream fails and
    // the check below reports it.
    std::filesystem::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows up in the test that follows.
    out.close();
    if (!out) {
        std::fprintf(stderr, "asset_gen: cannot write %s\n", full.string().c_str());
        failed_ = true;
        return;
    }
    Entry entry;
    entry.size = bytes.size();
    entry.crc =
        static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
    entries_[relative] = entry;
}

// Has to run before Finish replaces the manifest, because it reads the previous run's list.
// Without an old manifest the loop ends at once and nothing is removed.
void AssetSink::RemoveStaleFiles() {
    std::ifstream in(root_ / kManifest);
    std::string line;
    while (std::getline(in, line)) {
        // "<path> <size> <crc>": the path may hold spaces, so the fields are cut from the end.
        const std::size_t crcAt = line.rfind(' ');
        const std::size_t sizeAt = crcAt == std::string::npos ? crcAt : line.rfind(' ', crcAt - 1);
        if (sizeAt == std::string::npos || sizeAt == 0) {
            continue;
        }
        const std::string path = line.substr(0, sizeAt);
        // Only files this generator listed itself, inside the output folder, are ever removed.
        if (!IsSafeRelativePath(path) || entries_.count(path) > 0) {
            continue;
        }
        std::error_code ec;
        const std::filesystem::path stale = root_ / path;
        if (std::filesystem::is_regular_file(stale, ec)) {
            std::filesystem::remove(stale, ec);
        }
    }
}

bool AssetSink::Finish() {
    RemoveStaleFiles();
    std::ostringstream text;
    // The map iterates in sorted order, so the same files give the same manifest whatever order
    // they were written in.
    for (const auto& [path, entry] : entries_) {
        char crc[16];
        std::snprintf(crc, sizeof crc, "%08x", entry.crc);
        text << path << ' ' << entry.size << ' ' << crc << '\n';
    }
    // The manifest is written last and by rename, so an interrupted run leaves none and the build
    // runs the generator again.
    std::error_code dirError;
    std::filesystem::create_directories(root_, dirError);
    // Lies in the same folder as the final name, so the rename stays within one file system.
    const std::filesystem::path temp = root_ / "manifest.txt.tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        if (!out) {
            std::fprintf(stderr, "asset_gen: cannot write the manifest\n");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, root_ / kManifest, ec);
    if (ec) {
        std::fprintf(stderr, "asset_gen: cannot write the manifest: %s\n", ec.message().c_str());
        return false;
    }
    // Sheets are written outside WriteBytes, so they appear in no manifest and are not cleaned up
    // by later runs.
    if (sheets_) {
        WriteSheets();
    }
    return !failed_;
}

namespace {

// How a sheet shows its cells: small pictures enlarged, as the game shows them; large ones
// reduced.
struct SheetScale {
    int scale = 1, shrink = 1, pitch = 1;
};

// Picks whole-number factors from the longest side. A 32-pixel cell gets scale 4 and pitch 132; an
// 800-pixel cell gets scale 1, shrink 2 and pitch 404. Shrinking starts above 400 pixels, where
// the scale is already 1, so the two do not mix.
SheetScale ScaleFor(int cell) {
    SheetScale s;
    s.scale = std::clamp(240 / std::max(cell, 1), 1, 4);
    s.shrink = std::max(1, (cell + 399) / 400);
    s.pitch = cell * s.scale / s.shrink + 4;
    return s;
}

// Takes borrowed pointers, so the images must stay in place until it returns. Rows may differ in
// length; the widest sets the sheet's width.
Image LayOut(const std::vector<std::vector<const Image*>>& rows, const SheetScale& s) {
    std::size_t columns = 1;
    for (const auto& row : rows) {
        columns = std::max(columns, row.size());
    }
    Image sheet(static_cast<int>(columns) * s.pitch, static_cast<int>(rows.size()) * s.pitch);
    sheet.Fill({48, 44, 56, 255});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int x = static_cast<int>(c) * s.pitch + 2;
            const int y = static_cast<int>(r) * s.pitch + 2;
            const Image& image = *rows[r][c];
            for (int j = 0; j < image.Height() * s.scale / s.shrink; ++j) {
                for (int k = 0; k < image.Width() * s.scale / s.shrink; ++k) {
                    // Each sheet pixel looks up its source pixel by integer division, so at scale
                    // 4 the columns 0 to 3 all read source column 0. Blending lets the grey ground
                    // show through transparent parts.
                    sheet.Blend(x + k, y + j,
                                image.Get(k * s.shrink / s.scale, j * s.shrink / s.scale));
                }
            }
        }
    }
    return sheet;
}

// Starts from the given cell size, so that calls can be chained over several lists.
int LargestSide(const std::vector<Image>& images, int cell) {
    for (const auto& image : images) {
        cell = std::max({cell, image.Width(), image.Height()});
    }
    return cell;
}

void WriteSheet(const std::filesystem::path& file, const Image& sheet) {
    const auto bytes = EncodePng(sheet);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void AssetSink::AddToSheetRow(const std::string& sheet, int row, const Image& image) {
    if (sheets_) {
        sheetRows_[sheet][row].push_back(image);
    }
}

void AssetSink::WriteSheets() {
    std::error_code ec;
    std::filesystem::create_directories(sheetFolder_, ec);
    for (const auto& [group, images] : sheetImages_) {
        const SheetScale s = ScaleFor(LargestSide(images, 0));
        // As many columns as fit into 1600 pixels: 12 at pitch 132, hence 96 pictures a sheet. A
        // group of 100 gives one full sheet and a second one, with the suffix "_1", holding 4.
        const std::size_t columns =
            std::max(1, std::min(static_cast<int>(images.size()), 1600 / s.pitch));
        // Long groups are split into several sheets of at most eight rows.
        const std::size_t perSheet = columns * 8;
        std::string name = group;
        std::replace(name.begin(), name.end(), '/', '_');
        for (std::size_t first = 0; first < images.size(); first += perSheet) {
            const std::size_t count = std::min(images.size() - first, perSheet);
            std::vector<std::vector<const Image*>> rows((count + columns - 1) / columns);
            for (std::size_t i = 0; i < count; ++i) {
                rows[i / columns].push_back(&images[first + i]);
            }
            const std::string suffix = first == 0 ? "" : "_" + std::to_string(first / perSheet);
            WriteSheet(sheetFolder_ / (name + suffix + ".png"), LayOut(rows, s));
        }
    }
    for (const auto& [sheet, byRow] : sheetRows_) {
        int cell = 0;
        std::vector<std::vector<const Image*>> rows;
        // A long row goes on over further rows of at most a dozen pictures.
        constexpr std::size_t kColumns = 12;
        for (const auto& [row, images] : byRow) {
            cell = LargestSide(images, cell);
            for (std::size_t i = 0; i < images.size(); ++i) {
                // Also true for the first picture, so each row key starts a fresh line: 14
                // pictures take a line of 12 and one of 2.
                if (i % kColumns == 0) {
                    rows.emplace_back();
                }
                rows.back().push_back(&images[i]);
            }
        }
        // Twice their size, seven rows a sheet, so that a sheet still shows the pixels.
        constexpr std::size_t kRowsPerSheet = 7;
        for (std::size_t first = 0; first < rows.size(); first += kRowsPerSheet) {
            const std::vector<std::vector<const Image*>> part(
                rows.begin() + static_cast<std::ptrdiff_t>(first),
                rows.begin() +
                    static_cast<std::ptrdiff_t>(std::min(rows.size(), first + kRowsPerSheet)));
            const std::string suffix =
                first == 0 ? "" : "_" + std::to_string(first / kRowsPerSheet);
            // Uses fixed factors instead of ScaleFor, and one cell size for the whole sheet, so
            // its parts all have the same pitch.
            WriteSheet(sheetFolder_ / (sheet + suffix + ".png"),
                       LayOut(part, SheetScale{2, 1, cell * 2 + 4}));
        }
    }
}

}  // namespace bs::assets
