#pragma once
// The attribute codes of the columns `EnemyAtt`, `ActAtt` and `Attr`. They form three opposed
// pairs (light and dark, fire and ice, earth and wind): an action or weapon of one attribute of a
// pair is effective against an enemy of the other.

#include <cstdint>
#include <optional>

namespace bs {

// In the order of the knight's attribute values `attr_LIGHT` ... `attr_WIND`.
enum class Attribute : std::int32_t {
    None = 0,
    Light = 1,
    Dark = 2,
    Fire = 3,
    Ice = 4,
    Earth = 5,
    Wind = 6
};

// The attribute with this code, or none for a code outside 0 to 6.
constexpr std::optional<Attribute> AttributeFromCode(std::int32_t code) {
    if (code < 0 || code > 6) {
        return std::nullopt;
    }
    return static_cast<Attribute>(code);
}

// The other member of the attribute's pair; None has no opposite and answers None.
constexpr Attribute OpposedAttribute(Attribute attribute) {
    switch (attribute) {
        case Attribute::Light:
            return Attribute::Dark;
        case Attribute::Dark:
            return Attribute::Light;
        case Attribute::Fire:
            return Attribute::Ice;
        case Attribute::Ice:
            return Attribute::Fire;
        case Attribute::Earth:
            return Attribute::Wind;
        case Attribute::Wind:
            return Attribute::Earth;
        case Attribute::None:
            break;
    }
    return Attribute::None;
}

// True when the two codes form one of the three opposed pairs; codes outside 1 to 6 never do.
constexpr bool AreOpposed(std::int32_t first, std::int32_t second) {
    const auto a = AttributeFromCode(first);
    const auto b = AttributeFromCode(second);
    return a && b && *a != Attribute::None && OpposedAttribute(*a) == *b;
}

}  // namespace bs
