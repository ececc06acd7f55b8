// The asset generator. Draws every picture and synthesises every sound of the game with our own
// code into an output folder, the same bytes on every run:
//
//   bloodspire_asset_gen --out DIR [--content DIR] [--only GROUP,...] [--sheets DIR]
//
// Groups: tables (monsters, items, equipment, materials), ui, characters, backgrounds, effects,
// sounds.
// --sheets also writes contact sheets of the pictures, for looking at them.
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "app_icon.h"
#include "asset_sink.h"
#include "background_painter.h"
#include "effect_painter.h"
#include "npc_painter.h"
#include "sound_designer.h"
#include "story_painter.h"
#include "table_pictures.h"
#include "tower_painter.h"
#include "ui_icons.h"
#include "ui_painter.h"

namespace {

// Morale pictures are drawn for every value up to this; the morale bounds are scene settings, and
// the best prayer needs at least 12.
constexpr int kMaxMorale = 20;

struct Options {
    std::string out;
    std::string content;
    std::string sheets;
    std::set<std::string> only;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "asset_gen: %s needs a value\n", arg.c_str());
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--content") {
            options.content = value;
        } else if (arg == "--sheets") {
            options.sheets = value;
        } else if (arg == "--only") {
            std::istringstream groups(value);
            std::string group;
            while (std::getline(groups, group, ',')) {
                options.only.insert(group);
            }
        } else {
            std::fprintf(stderr, "asset_gen: unknown option %s\n", arg.c_str());
            return false;
        }
    }
    if (options.out.empty()) {
        std::fprintf(stderr,
                     "usage: bloodspire_asset_gen --out DIR [--content DIR] [--only GROUP,...] "
                     "[--sheets DIR]\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    auto wanted = [&](const char* group) {
        return options.only.empty() || options.only.count(group) > 0;
    };
    bs::assets::AssetSink sink(options.out);
    if (!options.sheets.empty()) {
        sink.EnableSheets(options.sheets);
    }
    if (wanted("tables") && !options.content.empty()) {
        bs::assets::WriteTablePictures(options.content, sink);
    }
    const bs::assets::ActionNeeds needs = options.content.empty()
                                              ? bs::assets::ActionNeeds{}
                                              : bs::assets::ReadActionNeeds(options.content);
    if (wanted("ui")) {
        bs::assets::WriteInterface(sink);
        bs::assets::WriteAppIcons(sink);
        bs::assets::WriteInterfaceIcons(sink, needs.maxActionType, kMaxMorale);
    }
    if (wanted("characters")) {
        bs::assets::WriteCharacters(sink);
    }
    if (wanted("effects")) {
        bs::assets::WriteEffects(sink, needs.maxEffect);
    }
    if (wanted("backgrounds")) {
        bs::assets::WriteBackgrounds(sink);
        bs::assets::WriteTowerAndTitle(sink);
        bs::assets::WriteStoryPictures(sink);
    }
    if (wanted("sounds")) {
        bs::assets::WriteSounds(sink);
    }
    if (!sink.Finish()) {
        return 1;
    }
    std::printf("asset_gen: %d files in %s\n", sink.FileCount(), options.out.c_str());
    return 0;
}
