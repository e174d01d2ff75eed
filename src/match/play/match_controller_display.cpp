// The controller's side towards the renderer and the objects on the pitch.

#include "engine/render/band_renderer.h"
#include "match/play/match_controller.h"
#include "match_engine/soccer.h"

namespace qf {
namespace {

/// Where the holder's marker waits while nobody has the ball.
const Vec3 BIN_POS{1000, 1000, 0};

/// The engine puts kicker and ball on the same spot, so it is shown ahead and towards the cameras.
const Vec3 KICK_OFF_BALL_LEAD{0.6F, 0, 0.25F};

}  // namespace

void MatchController::OnCreated() {
    // The search includes inactive nodes, so the trail is found even if its node starts switched
    // off. It stays disabled until OnPlayerWithBallHighlight names a holder.
    playerWithBallTrail = playerWithBallHighlight->GetComponentInChildren<TrailRenderer>(Inactive::Include);
    playerWithBallTrail->SetEnabled(false);
}

// Needs `half` and matchEngine to be set already: MyTeam reads the one, and the starting positions
// of cats and ball come from the other.
void MatchController::CreateRenderer(const SetupParam& param) {
    // The field gets its scale before its ratio is read, and the ratio must be in renderData
    // before any position below is mapped, since MapPositionToDisplay multiplies by it.
    param.SoccerField->SetupPreferScale(fieldScale);
    renderData.scaleRatio = param.SoccerField->GetScaleRatio();
    for (const Handle<Node>& goal : {goalLeft, goalRight}) {
        // Scales the goal's present distance, so a second run would scale it again: with a
        // fieldScale of 1.5, a z of 10 becomes 15, then 22.5.
        goal->SetPosition({0, 0, goal->Position().z * fieldScale});
    }
    OnUpdateGoalScale(1, 1);

    matchRenderer = std::make_unique<MatchRenderer>(MatchRenderer::InitParam{
        .Half = half,
        .Tick = param.Tick,
        .ballPos = KickOffBallPosition(),
        .playerPos1 = PlayerPositions(0),
        .playerPos2 = PlayerPositions(1),
        .AutoCameraParam = CreateAutoCameraParam(),
        .listener = CreateRendererListener(),
    });
    // The renderer takes its teams in the engine's order, like playerPos1 and playerPos2 above. In
    // the second half my team is the engine's 1, so my models go second.
    if (MyTeam() == 0) {
        matchRenderer->BindPlayers(param.MyPlayers, param.OppPlayers);
    } else {
        matchRenderer->BindPlayers(param.OppPlayers, param.MyPlayers);
    }
    matchRenderer->BindBall(ball);
    for (const Handle<PlayerModel>& model : param.MyPlayers) {
        myCatMarker.Instantiate(model->GetNode());
    }
}

MatchRenderer::Listener MatchController::CreateRendererListener() {
    // Entries that name a field of `listener` copy it now, so `listener` must be filled before
    // this runs and a later change would not reach them. The lambdas read it at the time of the
    // call.
    return {
        .OnCelebrate = std::bind_front(&MatchController::OnCelebrate, this),
        .OnKickoff = [this] { CallIfSet(listener.OnKickOff, ball); },
        .OnGameEnd = [this] { OnGameEnd(); },
        .OnScoreUpdate =
            [this](uint32_t myScore, uint32_t oppScore) {
                // A goal can be played out within the frame that shows it; only a replayed one is no news.
                if (state == GameState::PLAYING || state == GameState::WAITING) {
                    CallIfSet(listener.OnScored, myScore, oppScore);
                }
            },
        .OnUpdateGoalScale = std::bind_front(&MatchController::OnUpdateGoalScale, this),
        .OnUpdateCatnipPosition = [this](int index,
                                         Vec3 position) { catnip.at(index)->SetPosition(position); },
        .OnPlayerAction = listener.OnPlayerActionEffect,
        .OnUpdateCameraTarget = listener.OnUpdateCameraTarget,
        .OnItemEffect = listener.OnItemEffect,
        .OnDisplayPlayerWithBallHighlight =
            std::bind_front(&MatchController::OnPlayerWithBallHighlight, this),
        .OnBallWithPlayer = listener.OnPlayerWithBall,
        .OnBallHitGround = listener.OnBallHitGround,
        .OnPlayerUpdateRenderData = listener.OnPlayerUpdateRenderData,
    };
}

AutoCameraController::Param MatchController::CreateAutoCameraParam() const {
    // The callbacks capture a copy of the handle, so they do not go through the controller to
    // reach the camera.
    const Handle<AutoSwitchCamera> rig = autoCamera;
    return {
        .IsMySideLeft = MyTeam() == 0,
        .OnChangeCameraTarget = [rig](const Handle<Node>& target) { rig->SetCameraTarget(target); },
        .OnChangeCameraType = [rig](auto type) { rig->SetCameraType(static_cast<int>(type)); },
        .OnResetToOrigin = [rig] { rig->ResetOrigin(); },
        .OnRequestEnterZoom = [rig] { return rig->GetEnterZoomCriteria(); },
        .OnRequestExitZoom = [rig] { return rig->GetExitZoomCriteria(); },
    };
}

std::vector<Vec3> MatchController::PlayerPositions(int team) const {
    std::vector<Vec3> byShirt(Qen::Const::MAX_PLAYER);
    for (const Player* player : matchEngine->GetPlayers(team)) {
        // Shirt 1 goes to slot 0, whatever the line-up order. A number outside 1 to MAX_PLAYER
        // makes at() throw, and a slot that no cat fills stays at the origin.
        byShirt.at(player->GetNumber() - 1) = renderData.MapPositionToDisplay(player->GetPosition());
    }
    return byShirt;
}

Vec3 MatchController::KickOffBallPosition() const {
    const bool isTowardsRight = matchEngine->GetMatchDisplay().ballDisplay.teamOwner == 0;
    const Vec3 lead = KICK_OFF_BALL_LEAD * Vec3(1, 1, isTowardsRight ? 1 : -1);
    // The lead is added after the mapping, so it is in display units and does not grow with
    // scaleRatio. It is (0.6, 0, 0.25) when team 0 has the ball and (0.6, 0, -0.25) otherwise.
    return renderData.MapPositionToDisplay(matchEngine->GetBallPosition()) + lead;
}

RenderDisplay MatchController::CreateRenderDisplay() {
    const MatchDisplayData match = matchEngine->GetMatchDisplay();
    std::optional<Vec3> holderRightHand;
    // The hand is read from the model on the pitch, so matchRenderer must exist by now. Without a
    // holder it stays empty, and the builder then uses the ball's velocity.
    if (const std::optional<PlayerIdentity> holder = RenderDataBuilder::HolderOf(match.ballDisplay)) {
        holderRightHand = ModelOf(holder->Team, holder->PlayerId).GetRightHand();
    }
    return renderData.CreateRenderDisplay(match, holderRightHand, state != GameState::PLAYING);
}

PlayerModel& MatchController::ModelOf(int team, int index) const {
    return *matchRenderer->GetPlayer(team, index).GetPlayerModel();
}

void MatchController::OnCelebrate(int teamCelebrate, int team, int playerIndex) {
    // A team other than 0 or 1 means that there is no scoring cat to show, so the ball stands in
    // and ModelOf is not asked for a model.
    const bool hasScorer = team == 0 || team == 1;
    const Handle<Node> scorer = hasScorer ? Handle<Node>(ModelOf(team, playerIndex).GetNode()) : ball;
    CallIfSet(listener.OnCelebrate, teamCelebrate, team, playerIndex, scorer);
}

void MatchController::OnUpdateGoalScale(float left, float right) {
    // Stretches only x and y. With a fieldScale of 2 and a left of 1.5, the goal gets (3, 3, 2).
    // Passing 1 for both sides gives the plain size.
    goalLeft->SetLocalScale(fieldScale * Vec3(left, left, 1));
    goalRight->SetLocalScale(fieldScale * Vec3(right, right, 1));
}

void MatchController::OnPlayerWithBallHighlight(const Handle<Node>& player) {
    // Acts only on a change of holder: clearing the trail then drops the points left behind the
    // previous cat, while repeated calls for the same cat keep its trail whole.
    if (playerWithBallHighlight->Parent() != player) {
        playerWithBallHighlight->SetParent(player);
        playerWithBallTrail->Clear();
    }
    playerWithBallHighlight->SetLocalPosition(player ? Vec3() : BIN_POS);
    playerWithBallTrail->SetEnabled(static_cast<bool>(player));
}

}  // namespace qf
