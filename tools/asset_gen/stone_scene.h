#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace bs::assets {

// A colour with float channels for lighting sums (0 to 1, may exceed 1 before clamping).
struct Light3 {
    float r = 0, g = 0, b = 0;
};

// A point light in the scene: torches, braziers, a campfire.
struct PointLight {
    float x, y, z;
    Light3 colour;
    float strength;
    // Drawn as a wall torch with a flame and a halo; otherwise only its light shows.
    bool torch = true;
};

// What stands at the far end of the box.
enum class FarWall {
    Arch,    // a dark archway leading on
    Stairs,  // stairs climbing out of sight
    Window,  // a tall window onto the night sky
    Open,    // open arches onto the sky and clouds
    Plain,   // a plain wall
};

// A stone box seen from inside, drawn by casting one ray per pixel: a corridor when narrow and
// deep, a hall when wide and shallow. Everything the scene holds is set before Render.
struct StoneScene {
    int width = 180;
    int height = 320;
    float halfWidth = 1.3f;  // walls at x = -halfWidth and +halfWidth
    float ceiling = 3.0f;
    float depth = 14.0f;  // distance to the far wall
    float eyeHeight = 1.1f;
    float focal = 150.0f;
    float horizon = 150.0f;  // screen row of the vanishing point

    float stoneHue = 30, stoneSat = 0.12f, stoneVal = 0.55f;
    float floorHue = 28, floorSat = 0.15f, floorVal = 0.45f;
    Light3 ambient{0.10f, 0.10f, 0.14f};
    Light3 fog{0.03f, 0.03f, 0.06f};
    float fogDensity = 0.12f;
    std::vector<PointLight> lights;
    FarWall farWall = FarWall::Arch;
    // A door in the left wall between these depths (both 0 for none).
    float doorNear = 0, doorFar = 0;
    // Fire cracks in the floor, ice on it, roots on the walls, runes in a circle on the floor.
    bool lavaCracks = false;
    bool icyFloor = false;
    bool roots = false;
    bool runeCircle = false;
    Light3 runeColour{0.7f, 0.3f, 1.0f};
    std::uint32_t seed = 1;
};

// Renders the scene at its own size, with colours reduced and dithered like pixel art.
Image RenderStoneScene(const StoneScene& scene);

// Screen position of a point of the scene (for placing sprites on it); false when behind.
bool ProjectPoint(const StoneScene& scene, float x, float y, float z, float& sx, float& sy);

}  // namespace bs::assets
