// How a recipe enters the catalogue, and what it says about its model. The baker does the rest: it centres
// and scales the model, builds its nodes, shades it and checks it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "bake/kit/shape.h"

namespace kitbloom {

/// A model has one price at most; with none it is free.
struct ModelPrice {
  int videos = 0;
  int gold = 0;
  int gems = 0;
};

/// What the catalogue says of a model.
struct Listing {
  /// A category's key, such as "Fruits" or "Great Britain".
  std::string category;
  /// Its place in the category, from 1.
  int order = 0;
  /// Lower-case letters, digits and '_'; unique among all models and texts. Saved games know it by this.
  std::string key;
  std::string english;
  std::string japanese;
  ModelPrice price;
  bool isSpecial = false;
  /// Slice models only.
  bool isNew = false;
};

/// A model that the game cuts into pieces.
struct SliceModel {
  struct PlannedCut {
    Vec3 point;
    Vec3 normal;
    bool everyPiece = false;
  };

  Shape shape;
  /// The colour of a cut face: suited to the inside, and not so pale that it melts into the background.
  Color section = kClear;
  /// Turns the finished shape, and its cuts, for a three-quarter view.
  float yaw = 0;
  /// How many pieces a random cut makes. Left at 0, they rise with the category, from 5 to 16.
  int minPieces = 0;
  int maxPieces = 0;
  /// With any of these, the model is always cut by them, in order, and never at random.
  std::vector<PlannedCut> cuts;

  SliceModel& operator+=(const Shape& more);
  /// Cuts the one piece that `point` lies in, by the plane through it. Both are in the recipe's own space.
  void Cut(Vec3 point, Vec3 normal);
  /// Cuts every piece that the plane passes well through.
  void CutAll(Vec3 point, Vec3 normal);
};

/// What the player places: a shape, or the whole of an earlier layer.
struct DioramaPart {
  std::string name;
  Shape shape;
  /// For a part that stands for a layer: that layer's number, and how far it is moved.
  int layer = -1;
  Vec3 offset = kZero;
  std::vector<std::string> needs;
  std::vector<float> turns;
  bool anyTurn = false;

  /// Names a part of the same layer, or a layer added to it, that must be placed first. Seldom called for: a
  /// part that names none needs the earlier parts that it rests on or hangs from, which the baker finds by
  /// touch.
  DioramaPart& Needs(std::string other);
  /// The quarter turns that it may start with, in place of the baker's choice. {0} never turns it.
  DioramaPart& Turns(std::vector<float> degrees);
  /// Lets it fit at any turn: for a bush or a rock, whose sides differ but can't be told apart. A part that
  /// really looks the same from four sides, or from two, is found by the baker.
  DioramaPart& AnyTurn();
};

/// One tab of a diorama. It is shown alone and centred, at the scale of the whole, so it shouldn't be tiny.
struct DioramaLayer {
  std::string name;
  int number = 0;
  /// What stands there from the start.
  Shape fixed;
  /// Add them from the ground up. No two may look alike: make a pair or a row one part, or vary them.
  std::deque<DioramaPart> parts;

  DioramaPart& Add(std::string partName, Shape shape);
  /// Makes an earlier layer a part of this one, moved by `offset`. Every layer but the last is added once.
  DioramaPart& Add(const DioramaLayer& earlier, Vec3 offset = kZero);
};

/// A layered model: 3 to 6 layers, of which the last is the whole scene.
struct Diorama {
  std::deque<DioramaLayer> layers;
  /// The three-quarter view: the front looks to the left and the +x side shows, so walls go at +z and -x.
  float yaw = 35;
  /// Of the parts whose turn matters, every so many start turned at random. 0 turns none.
  int turnEvery = 3;

  DioramaLayer& Layer(std::string name, Shape fixed);
};

/// Defining one at namespace scope puts a model in the catalogue; the function's type tells which:
///
///   const Recipe kApple({"Fruits", 1, "apple", "Apple", "りんご"}, Apple);
///   const Recipe kMill({"House", 2, "mill", "Windmill", "風車", {.gold = 300}, kSpecial}, Windmill);
class Recipe {
 public:
  Recipe(Listing entry, void (*make)(SliceModel&));
  Recipe(Listing entry, void (*make)(Diorama&));
  Recipe(const Recipe&) = delete;
  Recipe& operator=(const Recipe&) = delete;
  ~Recipe();

  /// All that exist, in no particular order.
  static const std::vector<const Recipe*>& All();

  Listing listing;
  /// One of the two is set.
  void (*makeSlice)(SliceModel&) = nullptr;
  void (*makeDiorama)(Diorama&) = nullptr;
};

/// For the last two fields of a Listing.
constexpr bool kSpecial = true, kOrdinary = false, kNew = true;

}  // namespace kitbloom
