// One reader for each kind of table file. Each fills its own, still empty, table.
#pragma once

#include "data/tables/reading/document.h"

namespace qf::table {

void ReadIAPData(const Document& document, Tables& tables);
void ReadShopData(const Document& document, Tables& tables);
void ReadShopTitlePlatform(const Document& document, Tables& tables);
void ReadGacha(const Document& document, Tables& tables);

// Fills each world's own fields but leaves its StageData empty; ReadStages adds that afterwards to
// an existing entry, so the worlds must be read first.
void ReadWorlds(const Document& document, Tables& tables);
// Replaces the whole of tables.defaultPlayer. The document's root is the player mapping itself,
// not a list of rows, and must hold the same required keys as an opponent's player.
void ReadDefaultPlayer(const Document& document, Tables& tables);
// Takes one world instead of the tables and appends to its StageData, so a second call for the
// same world would add its stages twice. The world's Id serves only the warning about a bad
// position.
void ReadStages(const Document& document, WorldEntry& world);

void ReadItems(const Document& document, Tables& tables);
void ReadUniques(const Document& document, Tables& tables);
void ReadEquipment(const Document& document, Tables& tables);
void ReadFurnitureItems(const Document& document, Tables& tables);

void ReadFormations(const Document& document, Tables& tables);
void ReadFormationLayouts(const Document& document, Tables& tables);
void ReadTeamInstructions(const Document& document, Tables& tables);

void ReadCats(const Document& document, Tables& tables);
void ReadTalents(const Document& document, Tables& tables);
void ReadCharacters(const Document& document, Tables& tables);
void ReadText(const Document& document, Tables& tables);

void ReadMissions(const Document& document, Tables& tables);
void ReadTutorials(const Document& document, Tables& tables);
void ReadCurrencies(const Document& document, Tables& tables);
void ReadConst(const Document& document, Tables& tables);
void ReadArena(const Document& document, Tables& tables);
void ReadEquipmentFusion(const Document& document, Tables& tables);

void ReadFurniture(const Document& document, Tables& tables);
void ReadHomeGenerators(const Document& document, Tables& tables);

}  // namespace qf::table
