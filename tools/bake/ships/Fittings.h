#pragma once

#include "tools/bake/Palette.h"
#include "tools/bake/kit/Picture.h"
#include "tools/bake/ships/Solids.h"

namespace bake::ships {

inline constexpr Vec3 kAlong{1, 0, 0}, kAcross{0, 1, 0}, kUp{0, 0, 1};

inline constexpr Finish kMachinery{Rgb(0x34373D)};
inline constexpr Finish kSteel{Rgb(0x666C74), Finish::Kind::Polished};
inline constexpr Finish kSoot{Rgb(0x0E0F12), Finish::Kind::Polished};

// The colours of a class of ship, and the fittings that come in them. An enemy glows in the colour of its
// flames and contrails, which some classes have to share; the trim tells those apart.
struct Livery {
    constexpr Livery(uint32_t hullColor, uint32_t trimColor, uint32_t glowColor)
        : hull{Rgb(hullColor)}, trim{Rgb(trimColor)}, decks{Rgb(hullColor) * 0.45f, Finish::Kind::Windows},
          glow{Rgb(glowColor), Finish::Kind::Glowing}
    {
    }

    // A nacelle that ends in a nozzle at `nozzle`. Its intake glows too, to be seen from ahead.
    Shape Engine(const Vec3& nozzle, float radius, float length) const;
    // The same in half the triangles, for ships that come by the dozen.
    Shape Thruster(const Vec3& nozzle, float radius, float length) const;
    // A gun that fires along -x from `muzzle`.
    Shape Cannon(const Vec3& muzzle, float radius, float length) const;
    // The same for beams: a lens behind glowing coils.
    Shape Projector(const Vec3& muzzle, float radius, float length) const;
    // A rocket tube with a warhead showing in its mouth.
    Shape Tube(const Vec3& mouth, float radius, float length) const;
    // A box of rocket cells.
    Shape Rack(const Vec3& mouth, int columns, int rows, float cell, float length) const;
    // A twin mount standing on `foot`.
    Shape Turret(const Vec3& foot, float size) const;
    // A command tower standing on `foot`, with a lit bridge and masts.
    Shape Tower(const Vec3& foot, float size) const;
    // A lit opening that looks along -x.
    Shape Hangar(const Vec3& mouth, float halfWidth, float halfHeight, float length) const;
    // A slatted vent lying flat, glowing between its slats.
    Shape Vent(const Vec3& centre, float halfLength, float halfWidth, int slats) const;
    // A lens in a socket that looks along -x.
    Shape Eye(const Vec3& centre, float radius) const;
    // A circle of strip lights that face -x.
    Shape LightRing(float radius, float halfWidth, int strips) const;
    Shape Mast(const Vec3& foot, const Vec3& tip) const;
    // Nothing but light.
    Shape Lamp(const Vec3& centre, float radius) const;

    Finish hull;
    Finish trim;
    Finish decks; // with lit windows
    Finish glow;
};

} // namespace bake::ships
