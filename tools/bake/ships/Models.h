#pragma once

#include "tools/bake/kit/Description.h"
#include "tools/bake/kit/Oven.h"
#include "tools/bake/ships/Fittings.h"

// Turns shapes into the game's files, and lists the chapters of the book of ships.
namespace bake::ships {

// How a model is presented to the game.
struct Rigging {
    std::string part; // the name the game looks up
    float tile;       // model units over which the plating repeats
    int boxes;        // to collide with; 0 lets everything through
    float margin = 0; // added round each box, so that a thin wing can be hit edge-on
    Layer layer = Layer::Main;
};

// Writes `name`.a3d, and gives the description that goes with it for the caller to add to.
Description PutMesh(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging);
void PutDescription(const Oven& oven, const std::string& name, const Description& description);
// Both files of a model.
void PutModel(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging);
// Both files of an object that is one mesh in one material.
void PutPlain(const Oven& oven, const std::string& name, const MeshNode& node, const Material& material);
// An enemy ship with its shield bubble, `name`_sh.
void PutShieldedShip(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging);
// A skin of crackling light just outside a model of the player's.
void PutFlashSkin(const Oven& oven, const std::string& name, const Shape& shape, const Rigging& rigging);

// The ships whose pieces serve as wreckage for all of their class.
Shape TypicalFighter();
Shape TypicalDrone();
Shape TypicalDestroyer();
Shape TypicalFlagship();

void AddHullTextures(Oven& oven);
void AddFlagships(Oven& oven);
void AddDestroyers(Oven& oven);
void AddFighters(Oven& oven);
void AddDrones(Oven& oven);
void AddPlayerShip(Oven& oven);
void AddWeapons(Oven& oven);
void AddWreckage(Oven& oven);
void AddRocks(Oven& oven);
void AddBonuses(Oven& oven);

} // namespace bake::ships
