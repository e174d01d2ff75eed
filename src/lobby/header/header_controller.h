/// Makes each scene's header, keeps it in step with the player's currencies, and answers its buttons.
#pragma once

#include <vector>

#include "lobby/header/ui_header.h"

namespace qf {

class GameTimer;
class ResourceLoader;
class TicketTimer;
class UserData;

class HeaderController : public Lifetime {
public:
    /// All three must outlive the controller.
    HeaderController(UserData& userData, GameTimer& gameTimer, const ResourceLoader& resourceLoader)
        : userData(userData), gameTimer(gameTimer), resourceLoader(resourceLoader) {}

    /// The live header as it is, or a new one that shows `types`. It goes with its scene.
    Handle<UIHeader> Setup(const std::vector<CurrencyType>& types);
    Handle<UIHeader> GetHeader() const { return header; }

    /// For the story's or the arena's tickets.
    void CreateTicketInfoDialog(CurrencyType type);
    /// For silver, gold and sweep tickets: offers the shop page that sells them.
    void CreateBuyCurrencyDialog(CurrencyType type);

private:
    void OpenSetting();
    void FollowAmount(CurrencyType type);
    void FollowTickets(CurrencyType type);
    TicketTimer& TimerOf(CurrencyType type) const;

    UserData& userData;
    GameTimer& gameTimer;
    const ResourceLoader& resourceLoader;
    Handle<UIHeader> header;
};

}  // namespace qf
