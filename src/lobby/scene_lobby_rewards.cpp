// The lobby's flows for missions, the inbox and the season's prize.
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "lobby/inbox/inbox.h"
#include "lobby/missions/mission.h"
#include "lobby/rewards/reward_view.h"
#include "lobby/scene_lobby.h"
#include "net/client/delegate_receiver.h"
#include "net/client/network_helper.h"

namespace qf {

// The lobby registers itself as the owner of each permanent listener here. header must already
// exist, because SetupInbox is called on it without a check. An unread count takes two steps:
// OnRecvInboxUnread stores it in the user data, and the subscription at the end brings the stored
// count to OnInboxUnread, which updates the header.
void SceneLobby::Subscribe() {
    DelegateReceiver& receiver = *Services().Receiver;
    receiver.OnMissionReward.Add(this,
                                 [this](const wire::RewardResult& result) { OnRecvMissionReward(result); });
    receiver.OnInboxContent.Add(this, [this](uint32_t read, const std::vector<wire::InboxEntry>& content) {
        OnRecvInboxContent(read, content);
    });
    receiver.OnInboxUnread.Add(this, [this](uint32_t unread) { OnRecvInboxUnread(unread); });
    receiver.OnLeaderboardRewardData.Add(this,
                                         [this](uint32_t round, uint32_t rank, const std::string& reward) {
                                             OnLeaderboardRewardData(round, rank, reward);
                                         });
    UserData& user = Utility::CurrentUserData();
    // The badge's first state comes from the count already stored: 0 unread leaves the notice off
    // with the text "0", and 3 turns it on with "3". Later changes come through OnInboxUnread.
    header->SetupInbox({.onInbox =
                            [&receiver](Handle<ButtonManager> button) {
                                // The button stays disabled until the inbox content arrives, so a
                                // second press cannot send the request again while the first is
                                // pending.
                                button->Interatable(false);
                                // Added before the request is sent, so the listener is in place
                                // whenever the reply comes. It fires once and is owned by the
                                // button, while the permanent listener above opens the window from
                                // the same reply.
                                receiver.OnInboxContent.AddOnce(
                                    button, [button](const auto&...) { button->Interatable(true); });
                                NetworkHelper::SendInboxRequestMore();
                            },
                        .ActiveInboxNotice = user.GetInboxUnread() != 0,
                        .InboxCount = std::to_string(user.GetInboxUnread())});
    user.SubscribeInboxUnread(this, [this](int count) { OnInboxUnread(count); });
}

void SceneLobby::CreateMissionView() {
    // Runs when the window has been made, so openUI and the header change only then and not while
    // it is still loading.
    const auto onLoaded = [this](const Handle<UIMission>& window) {
        state->openUI = OpenedUI::MISSION;
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "mission");
        header->ShowCurrency({});
        UserData& user = Utility::CurrentUserData();
        // The window gets its mission updates through a pair of functions that take an owner, and
        // it must pass the same owner to both to end what it began. The lambdas refer to the user
        // data object itself, not to a local copy.
        window->Setup({
            .MissionData = user.GetMissionData(),
            .Database = Utility::CurrentDatabase(),
            .DialogBuilder = Utility::CurrentDialogBuilder(),
            .SubscribeUpdateData =
                [&user](const Owner& owner, UserData::Subscriber<UserData::Missions> listener) {
                    user.SubscribeOnUpdateMission(owner, std::move(listener));
                },
            .UnsubscribeUpdateData = [&user](const Owner& owner) { user.UnsubscribeOnUpdateMission(owner); },
            .OnCheckActiveFeature = Guard([this](ActiveFeature feature, const Action& run, Action onClose) {
                CheckInventoryActiveFeature(static_cast<uint32_t>(feature), run, std::move(onClose));
            }),
        });
        PlayClientTutorial("tutorial_mission");
    };
    // The last argument is the way back: closing the missions builds the main menu anew.
    WindowController::CreateUI<UIMission>(UIMissionPath, this, onLoaded, [this] { CreateMainMenu(); });
}

// The result is captured by value because the popup arrives through a callback, by which time the
// receiver's reference may have ended.
void SceneLobby::OnRecvMissionReward(const wire::RewardResult& result) {
    UIReward::Create(Utility::CurrentResourceLoader(), this, [result](const Handle<UIReward>& popup) {
        popup->Setup(Utility::CurrentDatabase(), result);
    });
}

// Opens the inbox window from a reply of the server. The message list is copied into onLoaded,
// since the window may be ready only after the caller's vector is gone.
void SceneLobby::OnRecvInboxContent(uint32_t readMsgId, const std::vector<wire::InboxEntry>& content) {
    const auto onLoaded = [this, readMsgId, content](const Handle<UIInboxMore>& window) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Both, "inbox_header");
        header->ShowCurrency({});
        // Handed to BuildRows so that a row can open its own reward. The popup is owned by
        // Owner::Forever and the lambda captures nothing of the lobby, so it depends on neither
        // the inbox window nor the scene.
        const auto showReward = [](const InboxContent& entry, const std::string& desc) {
            Utility::CurrentResourceLoader().LoadAndNewUI(
                "InboxReward", Owner::Forever(), [entry, desc](const Handle<Node>& popup) {
                    if (const Handle<UIInboxReward> reward = popup->GetComponent<UIInboxReward>()) {
                        reward->Setup(Utility::CurrentDatabase(), entry.Result);
                        reward->SetDesc(desc);
                    }
                });
        };
        window->Setup(
            {.Messages = UIInboxMore::BuildRows(readMsgId, content, showReward),
             .OnCreateMessage = [](const UIInboxMore::MessageParamEx& row, const Handle<Node>& parent) {
                 // parent is passed twice: first as the owner of the load, then in the options as
                 // the node that the message is placed under. The row is copied for the callback
                 // that fills the made template.
                 Utility::CurrentResourceLoader().LoadAndNewUI(
                     "Templates/MessageTemplate", parent,
                     [row](const Handle<Node>& made) {
                         if (const Handle<UIMessage> message = made->GetComponent<UIMessage>()) {
                             message->Setup(UIMessage::ParamEx{static_cast<UIMessage::Type>(row.TypeID),
                                                               row.Message, row.Date, row.NewMessage,
                                                               row.OnShowReward});
                         }
                     },
                     {.parent = parent});
             }});
    };
    WindowController::CreateUI<UIInboxMore>("Inbox", this, onLoaded, [this] { CreateMainMenu(); });
}

// Only stores the count. The header is left to the user data's subscription, so a change of the
// count from elsewhere is shown in the same way.
void SceneLobby::OnRecvInboxUnread(uint32_t unread) {
    Utility::CurrentUserData().SetInboxUnread(static_cast<int>(unread));
}

void SceneLobby::OnInboxUnread(int count) {
    if (header) {
        header->ActiveInboxNotice(count != 0);
        header->SetInboxCount(std::to_string(count));
    }
}

// The round and the rank are not used; the prize is read from the reward text once the popup is
// there. Unlike the mission popup, this one also receives the claim request as a function and its
// own text key, and nothing in this method sends the claim itself.
void SceneLobby::OnLeaderboardRewardData(uint32_t, uint32_t, const std::string& reward) {
    UIReward::Create(Utility::CurrentResourceLoader(), this, [reward](const Handle<UIReward>& popup) {
        popup->Setup(Utility::CurrentDatabase(), ReadRewardList(reward),
                     NetworkHelper::SendLeaderboardRewardClaim, "arena_reward_claim");
    });
}

}  // namespace qf
