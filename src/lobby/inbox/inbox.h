/// The inbox: what the server has granted, one row per entry, and the popup that lists an entry's rewards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lobby/rewards/reward_view.h"
#include "net/wire/records.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/selection/page_selecter.h"

namespace qf {

class Image;
class ScrollView;

/// One message of the inbox.
class UIMessage : public Component {
public:
    /// Selects the icon page.
    enum class Type { Batch_Iap, Batch_Reward, Gacha, Max };

    struct Param {
        UIMessage::Type Type = Type::Batch_Iap;
        /// A text key.
        std::string Message;
        std::string Date;
        bool NewMessage = false;
        Action OnShowReward;
    };

    struct ParamEx {
        UIMessage::Type Type = Type::Batch_Iap;
        ILocalizedString Message;
        std::string Date;
        bool NewMessage = false;
        Action OnShowReward;
    };

    void Describe(Fields& fields) override;
    void Setup(const Param& param);
    void Setup(const ParamEx& param);
    void SetTypePage(Type kind);

private:
    Handle<LocalizedTextBase> message;
    Handle<LocalizedTextBase> date;
    Handle<ButtonManager> button;
    Handle<PageSelecter> type;
    Handle<Image> background;
    std::vector<Handle<Image>> typeImgs;
    Color newMSGBGColor;
    Color oldMSGBGColor;
    Color newMSGTypeColor;
    Color oldMSGTypeColor;
    Color newMSGTextColor;
    Color oldMSGTextColor;
    Color newMSGDateColor;
    Color oldMSGDateColor;
};

/// What an entry's YAML gave, for showing only.
struct InboxContent {
    wire::RewardResult Result;
    /// The text key that names the first thing given; empty when nothing was read.
    std::string RewardKey;
    /// How many things were given.
    int Count = 0;
};

/// Content that is not a map gives nothing, and the rest of the inbox still shows.
InboxContent ReadInboxContent(const std::string& yaml);

/// A season's prize: a list of reward maps. What cannot be read is left out.
std::vector<Reward> ReadRewardList(const std::string& yaml);

class UIInboxReward : public UIReward {
public:
    void Describe(Fields& fields) override;
    void SetDesc(const std::string& key);

private:
    Handle<LocalizedTextBase> desc;
};

class UIInboxMore : public Component {
public:
    struct MessageParamEx {
        uint32_t TypeID = 0;
        ILocalizedString Message;
        std::string Date;
        bool NewMessage = false;
        Action OnShowReward;
    };

    struct Param {
        std::vector<MessageParamEx> Messages;
        std::function<void(const MessageParamEx&, const Handle<Node>& parent)> OnCreateMessage;
    };

    /// One row for each entry, in the order received; the newest are those above `readMsgId`.
    static std::vector<MessageParamEx> BuildRows(
        uint32_t readMsgId, const std::vector<wire::InboxEntry>& entries,
        const std::function<void(const InboxContent&, const std::string& desc)>& onShow);

    void Describe(Fields& fields) override;
    void Setup(const Param& param);

protected:
    void OnDisabled() override;

private:
    Handle<ScrollView> scroll;
    Handle<Node> parent;
    Handle<Node> emptyPage;
};

}  // namespace qf
