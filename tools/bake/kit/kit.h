// The modelling kit: all that a recipe in content/models/ includes.
//
// x is right, y is up, and a model's front faces -z, the player. Model at about the size at which it is
// shown, 4 to 5 units across: the baker fits it exactly, but curves get their triangles by their size as
// written. Angles are degrees. Shapes are values, and shells may overlap freely, though two faces that lie in
// one plane flicker: sink a detail a little into what carries it.
#pragma once

#include <cmath>

#include "bake/kit/arrange.h"
#include "bake/kit/numbers.h"
#include "bake/kit/outline.h"
#include "bake/kit/palette.h"
#include "bake/kit/recipe.h"
#include "bake/kit/shape.h"
#include "bake/kit/solids.h"
