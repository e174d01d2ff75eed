/*
 * Converts one engine snapshot into a RenderDisplay: the match state first, then a list of cats
 * for each team, then the ball. CreateMove stamps the movements of cats and ball with the same
 * beginTime and endTime, and MapPositionToDisplay turns engine coordinates into display ones. The
 * caller must therefore set scaleRatio and the tick's window before asking for a display. The
 * methods are const and keep nothing from one tick to the next.
 */
#include "match/play/render_data_builder.h"

namespace qf {
namespace {

// A knocked cat that stands gets plain STAND here; only SLEEP and DIZZY change the pose.
PlayerAction StandingAction(PlayerState state) {
    if (state == PlayerState::SLEEP) {
        return PlayerAction::SLEEP;
    }
    return state == PlayerState::DIZZY ? PlayerAction::CONFUSE : PlayerAction::STAND;
}

PlayerAction WalkingAction(const PlayerDisplay& player) {
    if (!player.hasBall) {
        return PlayerAction::WALK;
    }
    // Only a cat with the ball can dribble, and it does so while someone tackles it.
    return player.isSomeoneTackle ? PlayerAction::DRIBBLE : PlayerAction::WALK_WITH_BALL;
}

PlayerAction DisplayAction(const PlayerDisplay& player) {
    using enum Qen::PlayerAction;
    const bool isKnocked = player.state == PlayerState::KNOCK;
    // The bare case names are the engine's actions, while PlayerAction:: names the renderer's. The
    // action decides first, and the cat's state only refines some of the cases.
    switch (player.action) {
        case STAND:
            return StandingAction(player.state);
        case WALK_DIRECTION:
        case WALK_TO:
            return WalkingAction(player);
        case DIVE_DIRECTION:
        case DIVE_TO:
            return PlayerAction::DIVE;
        case TACKLE:
            return PlayerAction::TACKLE;
        case INTERCEPT:
        case MARKING:
        case RECEIVE_BALL:
            // A knock shows as HURT in these three actions, but as KNOCK in the default case
            // below.
            return isKnocked ? PlayerAction::HURT : PlayerAction::WALK;
        case PASSING:
            return PlayerAction::PASS;
        case SHOOTING:
            return PlayerAction::SHOOT;
        case KNOCK:
            return PlayerAction::KNOCK;
        case SLEEP:
            return PlayerAction::SLEEP;
        case HAPPY:
            return PlayerAction::HAPPY;
        case SAD:
            return PlayerAction::SAD;
        default:
            return isKnocked ? PlayerAction::KNOCK : PlayerAction::WALK;
    }
}

/// The engine names cats by their place in the line-up, which a change of plan reorders.
void MapToShirts(PlayerIndices& places, const TeamDisplay& team) {
    for (int& place : places) {
        // Replaces a place by the index of the cat standing there: if place 2 holds the cat with
        // index 7, the 2 becomes 7. It must run once per list, since a second pass would take the
        // 7 for a place.
        place = team.at(place).index;
    }
}

}  // namespace

Vec3 RenderDataBuilder::MapPositionToDisplay(const std::optional<Vector3>& position) const {
    // The engine's z becomes the height, and its y becomes depth with the sign turned. With a
    // scaleRatio of 2, (3, 4, 1) maps to (6, 2, -8). No position gives the origin.
    return position ? scaleRatio * Vec3(position->x, position->z, -position->y) : Vec3();
}

std::optional<PlayerIdentity> RenderDataBuilder::HolderOf(const BallDisplay& ball) {
    // playerOwner counts from 1, so team 1 with owner 5 gives {1, 4}, and an owner of 0 gives no
    // holder.
    const bool isOnPitch = ball.teamOwner >= 0 && ball.teamOwner < Qen::Const::MAX_TEAM &&
                           ball.playerOwner >= 1 && ball.playerOwner <= Qen::Const::MAX_PLAYER;
    if (!isOnPitch) {
        return std::nullopt;
    }
    return PlayerIdentity{ball.teamOwner, ball.playerOwner - 1};
}

TimedMove RenderDataBuilder::CreateMove(const Vector3& from, const Vector3& to) const {
    return {beginTime, endTime, MapPositionToDisplay(from), MapPositionToDisplay(to)};
}

RenderDisplay RenderDataBuilder::CreateRenderDisplay(const MatchDisplayData& match,
                                                     std::optional<Vec3> holderRightHand,
                                                     bool isGameStop) const {
    MatchStateDisplay state{
        .Tick = match.Tick,
        .State = match.State,
        .Scoreline = match.Scoreline,
        .TeamScored = match.CelebrateTeam,
        .Scorer = match.Scorer,
        .GoalLeftScale = static_cast<float>(match.GoalOneScale),
        .GoalRightScale = static_cast<float>(match.GoalTwoScale),
        .beginTime = beginTime,
        .ItemEffectDisplay = match.itemDisplay,
    };
    for (int team = 0; team < Qen::Const::MAX_TEAM; ++team) {
        // Works on the copy in `state`, so the engine's snapshot keeps its places. Each entry
        // lists cats of both teams, and each list needs the line-up of its own team.
        MapToShirts(state.ItemEffectDisplay[team].playerTeam1, match.teamDisplayOne);
        MapToShirts(state.ItemEffectDisplay[team].playerTeam2, match.teamDisplayTwo);
        state.catnips[team] = {match.Catnit[team].IsEnabled,
                               MapPositionToDisplay(match.Catnit[team].Position)};
    }
    return {
        state,
        CreatePlayerRenderList(match.teamDisplayOne, match.State, match.CelebrateTeam == 0),
        CreatePlayerRenderList(match.teamDisplayTwo, match.State, match.CelebrateTeam == 1),
        CreateBallMoveData(match.ballDisplay, holderRightHand, isGameStop),
    };
}

TeamRenderData RenderDataBuilder::CreatePlayerRenderList(const TeamDisplay& team, SoccerState state,
                                                         bool isCelebrate) const {
    TeamRenderData list;
    for (size_t place = 0; place < team.size(); ++place) {
        // Outside PLAYING the cats hold their places and show a mood. If CelebrateTeam is neither
        // 0 nor 1, both teams are SAD.
        list[place] = state == SoccerState::PLAYING ? CreatePlayerRenderData(team[place])
                                                    : CreatePlayerCelebrateData(team[place], isCelebrate);
    }
    return list;
}

PlayerRenderData RenderDataBuilder::CreatePlayerRenderData(const PlayerDisplay& player) const {
    PlayerRenderData data{CreateMove(player.position, player.target)};
    data.index = player.index;
    data.role = player.role;
    // Taken from the cat's own gameState, not from the match state that chose this method.
    data.isPlayingState = player.gameState == SoccerState::PLAYING;
    data.stamina = player.stamina;
    data.action = DisplayAction(player);
    // True for any state but NORMAL, sleeping and dizzy included, so it is wider than isKnocked in
    // DisplayAction.
    data.isKnock = player.state != PlayerState::NORMAL;
    data.hasBall = player.hasBall;
    return data;
}

PlayerRenderData RenderDataBuilder::CreatePlayerCelebrateData(const PlayerDisplay& player,
                                                              bool isCelebrate) const {
    // Start and end are the same point, so the cat stays put for the whole window.
    PlayerRenderData data{CreateMove(player.position, player.position)};
    data.index = player.index;
    data.role = player.role;
    // Just above TIRED_STAMINA, whatever the cat really has left.
    data.stamina = PlayerRenderData::TIRED_STAMINA + 1;
    data.action = isCelebrate ? PlayerAction::HAPPY : PlayerAction::SAD;
    return data;
}

BallMoveData RenderDataBuilder::CreateBallMoveData(const BallDisplay& ball,
                                                   std::optional<Vec3> holderRightHand,
                                                   bool isGameStop) const {
    BallMoveData data{CreateMove(ball.position, ball.target)};
    // This field has two meanings, and isWithPlayer tells which: the position of the holder's
    // right hand while a cat has the ball, otherwise the mapped velocity.
    data.velocity = holderRightHand.value_or(MapPositionToDisplay(ball.velocity));
    data.isWithPlayer = holderRightHand.has_value();
    // Asks whether the engine gave a velocity at all, so a velocity of zero is not a stop.
    data.isStop = !ball.velocity;
    data.isGameStop = isGameStop;
    return data;
}

}  // namespace qf
