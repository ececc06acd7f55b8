#pragma once
// Constants used across the game: scene names and the caps on currencies and warehouse size.

#include <cstdint>
#include <string_view>

namespace bs {

struct Const {
    struct Scene {
        static constexpr std::string_view Title = "Title";
        static constexpr std::string_view Main = "Main";
        static constexpr std::string_view Tutorial = "Tutorial";
    };
    struct Param {
        static constexpr std::int32_t MaxGem = 9999;
        // Blood is a float; 9999999 is below 2^24 and so held exactly.
        static constexpr std::int32_t MaxBlood = 9999999;
        // Warehouse expansions a knights order can buy.
        static constexpr std::int32_t MaxExpandStorage = 19;
    };
};

}  // namespace bs
