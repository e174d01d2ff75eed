#include "lobby/main_menu.h"

#include "data/store/user_data.h"

namespace qf {
namespace {

void Bind(ButtonManager& button, const Action& action) {
    button.SetActive(action != nullptr);
    button.AddListener(action);
}

}  // namespace

QF_COMPONENT(UIMainMenu);

void UIMainMenu::Describe(Fields& fields) {
    fields("singleplayer", singleplayer);
    fields("singleplayerHint", singleplayerHint);
    fields("team", team);
}

void UIMainMenu::Setup(const Param& param) {
    Bind(*singleplayer, param.OnSingleplayer);
    Bind(*team, param.OnTeam);

    UserData& userData = param.userData;
    userData.SubscribeCurrency(CurrencyType::Ticket_Single, this, [this, &userData](uint32_t tickets) {
        singleplayerHint->SetActive(tickets >= userData.GetCurrencyLimit(CurrencyType::Ticket_Single));
    });
}

}  // namespace qf
