// The lobby's flow for the advice after a match.

#include "core/loading/resource_loader.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "lobby/scene_lobby.h"
#include "lobby/story/match_suggest.h"
#include "shop/checks/currency_check.h"

namespace qf {

// Runs open at once when there is no advice, whether the list is unset or empty; otherwise open
// becomes the advice window's back action.
void SceneLobby::OpenAfterSuggestions(Action open) {
    const auto& suggests = state->suggestTypes;
    if (suggests && !suggests->empty()) {
        CreateSuggestUI(*suggests, std::move(open));
    } else {
        open();
    }
}

// An empty list shows nothing and does not call onBack, so callers check first, as
// OpenAfterSuggestions does. The check also protects front() below.
void SceneLobby::CreateSuggestUI(const std::vector<MatchSuggestType>& suggests, Action onBack) {
    if (suggests.empty()) {
        return;
    }
    const bool isRetry = suggests.front() == MatchSuggestType::TRY_AGAIN_STORY;
    UIMatchSuggest::Param param{.EveCode = isRetry ? "eve_bubble_des_tutorial" : "eve_bubble_des",
                                .OnBack = std::move(onBack)};
    for (const MatchSuggestType type : suggests) {
        param.SuggestParams.push_back({type, Utility::GetSuggestLinkCode(type), GetSuggestUILink(type)});
    }
    // The list is reset only once the overlay is set up. suggests may refer to that very list, so
    // what the overlay needs has been copied into param.
    const auto onLoaded = [this, param](const Handle<Node>& overlay) {
        overlay->GetComponent<UIMatchSuggest>()->Setup(param);
        state->suggestTypes.reset();
    };
    Utility::CurrentResourceLoader().LoadAndNewUI(UISuggest, this, onLoaded, {.isOverlay = true});
}

Action SceneLobby::GetSuggestUILink(MatchSuggestType type) {
    if (type == MatchSuggestType::USE_CAT_DEFAULT || type == MatchSuggestType::INCOMPATIBLE_ROLE) {
        return Guard([this] { CreateGachaView(0); });
    }
    if (type == MatchSuggestType::CAT_LOW_ENERGY) {
        return [] { Utility::SendShopRequest(Utility::ShopType::Fusion); };
    }
    if (type == MatchSuggestType::TRY_AGAIN_STORY) {
        // The map and stage are read when the link is pressed, not when it is built.
        return Guard([this] {
            const GameState& game = Utility::CurrentGameState();
            CreateStorySetupTeam(game.CurrentPlayingMap, game.CurrentPlayingStage);
        });
    }
    // More power, and any advice this version does not know, which is labelled the same way.
    return Guard([this] { LoadSceneCatDetail(std::nullopt, OpenedUI::MAIN); });
}

}  // namespace qf
