#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "image.h"

namespace bs::assets {

// The output folder: writes each generated file once, remembers it for the manifest, and
// optionally gathers pictures onto contact sheets for looking at them.
class AssetSink {
  public:
    explicit AssetSink(std::filesystem::path root);

    // Writes "<path>.png"; `path` is a resource path such as "Images/Monster/Slime".
    void WritePng(const std::string& path, const Image& image);
    // Writes "<path>.wav" from samples in [-1, 1], interleaved when there are two channels.
    void WriteWav(const std::string& path, const std::vector<float>& samples, int channels = 1);
    // Writes a text file; `pathWithExtension` names the extension itself ("Icons/x.svg").
    void WriteText(const std::string& pathWithExtension, std::string_view text);
    // True when a file of that resource path was already written (the first one wins).
    bool Has(const std::string& pathWithExtension) const;

    // Also keep pictures for contact sheets, written by Finish into `folder`.
    void EnableSheets(std::filesystem::path folder);
    // With sheets enabled, also shows `image` on the sheet "<sheet>.png", one row of pictures for
    // each `row` in ascending order (the monsters by band of ten floors).
    void AddToSheetRow(const std::string& sheet, int row, const Image& image);
    // Writes manifest.txt (every file with its size and CRC-32, sorted) and removes files that the
    // previous manifest listed but this run did not write. Returns false if anything failed.
    bool Finish();

    int FileCount() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };

    void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes);
    void RemoveStaleFiles();
    void WriteSheets();

    std::filesystem::path root_;
    std::map<std::string, Entry> entries_;
    bool failed_ = false;
    bool sheets_ = false;
    std::filesystem::path sheetFolder_;
    std::map<std::string, std::vector<Image>> sheetImages_;
    std::map<std::string, std::map<int, std::vector<Image>>> sheetRows_;
};

// True when `name` can be a file name under one of the picture folders: not empty, at most 200
// bytes, no path separators, not "." or "..", no control characters. Table cells are content
// written by hand and must never steer a write outside the output folder.
bool IsSafeResourceName(std::string_view name);

}  // namespace bs::assets
