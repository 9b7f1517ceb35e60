// A cut-away room and the furnishings that the rooms share. The floor's surface is y = 0. Furniture stands on
// y = 0 and faces the player; what hangs on a wall is centred, with the wall's face at z = 0.
#pragma once

#include "outdoors.h"

namespace kitbloom {

/// From the middle of the floor to the face of either wall.
constexpr float kRoomReach = 2;
constexpr float kRoomHeight = 2.6, kRoomWall = 0.16;
constexpr Color kBrass = Hex(0xF7BE3E), kLamplight = Hex(0xFFF0A8);

/// The plinth, and the two walls with `trim` along their edges. A flooring 0.08 thick goes on top.
Shape RoomShell(Color inside, Color trim, Color outside);
/// Takes what hangs at the origin to a place on the wall at +z, or on the one at -x.
Shape OnBackWall(const Shape& thing, float x, float y);
Shape OnSideWall(const Shape& thing, float z, float y);
/// Lines both walls with what is as wide as one, from the floor up.
Shape OnBothWalls(const Shape& lining);
/// Turns a finished layer to stand with its back to the wall at -x.
void BackToSideWall(DioramaLayer& layer);

/// Staggered planks over the whole floor.
Shape PlankFloor(Color wood);
/// Linings for OnBothWalls: panels under a rail, and staggered rows of a motif above `from`.
Shape Wainscot(float height, Color panels, Color rail);
Shape Wallpaper(const Shape& motif, float from);

/// A flat patch of colour that stands `relief` proud of z = 0.
Shape Cutout(const Outline& outline, Color color, float relief = 0.02f);
/// Reaches through the wall, and has a sill on both sides.
Shape RoomWindow(const Outline& outline, Color frame, Color low, Color high);
/// A pair of tied-back curtains that hang from a pole at y = 0.
Shape TiedCurtains(float width, float drop, Color cloth, Color ties);
/// Hills under a sun.
Shape LandscapePainting(float width, float height, Color frame, Color sky);
Shape ClockDial(float radius, Color rim);

/// Four splayed legs whose tops are `width` by `depth` apart.
Shape SplayedLegs(float width, float depth, float height, Color color);
/// A case with a back, sides, and a board whose top is at each of `levels`, the last being its own top.
Shape OpenShelves(float width, float depth, const std::vector<float>& levels, Color wood, Color back);
/// A drawer's front, and a pair of panelled doors: centred, to be set half into a cabinet.
Shape DrawerFront(float width, float height, Color color, Color knob);
Shape CupboardDoors(float width, float height, Color color, Color knobs);
Shape RoundStool(float height, Color seat, Color legs);
/// Rings of the colours, from the rim inwards.
Shape RingedRug(float radius, const std::vector<Color>& colors);
/// A plump square, lying flat and centred.
Shape PlumpCushion(float width, float depth, float thickness, Color color);
/// A glowing shade whose lower rim is y = 0.
Shape PleatedShade(float radius, Color trim);

/// Upright books along x, the last one leaning.
Shape BookRow(int count, float height, int seed);
Shape BookPile(int count, float width, int seed);
Shape LeafyPlant(float height, Color pot);
/// Hollow, with `filling` almost up to its rim.
Shape FilledBowl(float radius, float height, Color china, Color filling);
/// Its handle is at +x.
Shape HandledCup(float radius, Color china, Color drink);
/// A lidded pot with its spout at -x, and no handle.
Shape SpoutedPot(float radius, Color china, Color lid);
/// The same with a handle that arches over it.
Shape BailKettle(float radius, Color body, Color handle);
/// A dish with fruit heaped on it.
Shape FruitDish(float radius, Color dish, Color fruit);
/// A cat's head about 0.5 wide, centred.
Shape KittyHead(Color fur, Color ears);

}  // namespace kitbloom
