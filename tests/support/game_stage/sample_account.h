/// A believable player, some days into the story.
#pragma once

namespace qf {

class Database;
class GameState;
class UserData;

/// Twelve cats (ids 101 and up, the last two tired), some of every item, and a saved team of the first seven.
void FillSampleAccount(UserData& userData, const Database& database);

/// The first map, with its fourth stage next.
void FillSampleProgress(GameState& gameState);

}  // namespace qf
