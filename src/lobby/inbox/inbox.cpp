/*
 * Turns YAML reward descriptions into typed records and fills the inbox rows that present them.
 * BuildRows reads each entry through ReadInboxContent, picks its text keys and packs the parsed
 * content into the row's click action, so that nothing is parsed again on a click.
 * UIInboxMore::Setup then hands each row to a callback that creates it, and UIMessage colours one
 * message by whether it is new. ReadRewardList is a separate reader for lists whose rows name
 * their own type. Both readers log what they cannot parse and return what they have instead of
 * throwing for bad YAML.
 */
#include "lobby/inbox/inbox.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/loading/format.h"
#include "engine/base/data_tree.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"

namespace qf {

QF_COMPONENT(UIMessage);
QF_COMPONENT(UIInboxReward);
QF_COMPONENT(UIInboxMore);

namespace {

/// A whole number that fits; nothing for any other text.
template <class T>
std::optional<T> NumberOf(const DataTree* node) {
    // The whole text has to be consumed: "12" is read, but "12a" stops early and gives nothing.
    // The range follows T, so "3000000000" is nothing as int32_t yet fits uint32_t, and "-1" is
    // the reverse.
    if (node == nullptr || !node->IsScalar()) {
        return std::nullopt;
    }
    const std::string& text = node->AsString();
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Adds and stops at the maximum instead of wrapping. Comparing with the room left avoids an
// overflow in the test itself: a sum of 4294967290 has room for 5, so adding 10 gives 4294967295.
// The amount must not be negative, since the cast would make it huge; the caller passes only
// positive ones.
void Add(uint32_t& sum, int32_t amount) {
    const auto added = static_cast<uint32_t>(amount);
    sum = added > std::numeric_limits<uint32_t>::max() - sum ? std::numeric_limits<uint32_t>::max()
                                                             : sum + added;
}

void Tint(const Handle<Graphic>& graphic, Color color) {
    if (graphic) {
        graphic->color = color;
    }
}

// A missing label gives an empty handle, which Tint then ignores, so callers need no test of their
// own.
Handle<Graphic> TextOf(const Handle<LocalizedTextBase>& label) {
    return label ? Handle<Graphic>(label->GetComponent<Text>()) : Handle<Graphic>();
}

}  // namespace

InboxContent ReadInboxContent(const std::string& yaml) {
    InboxContent read;
    DataTree tree;
    try {
        tree = DataTree::Parse(yaml);
    } catch (const std::exception& error) {
        Log::Warning("An inbox entry is not YAML: {}", error.what());
        return read;
    }
    if (!tree.IsMap()) {
        Log::Warning("An inbox entry is not a map");
        return read;
    }
    wire::RewardResult& result = read.Result;
    // Called once for each thing accepted. Only the first call sets the key, so the order of the
    // blocks below decides the name shown: currencies, items, equipments, then cats.
    const auto keep = [&read](const std::string& key) {
        if (read.RewardKey.empty()) {
            read.RewardKey = key;
        }
        ++read.Count;
    };
    // Each row holds the YAML field, the text key and the sum to raise. Both gold fields share one
    // sum but count separately: gold 10 with gold_free 5 gives 15 gold, a Count of 2 and the key
    // "gold".
    const std::pair<const char*, std::pair<const char*, uint32_t*>> CURRENCIES[]{
        {"gold", {"gold", &result.gold}},
        {"gold_free", {"gold_free", &result.gold}},
        {"silver", {"silver", &result.silver}},
        {"ticket_single", {"single_ticket", &result.ticket_single}},
        {"ticket_multi", {"multi_ticket", &result.ticket_multi}},
        {"ticket_sweep", {"ticket_sweep", &result.ticket_sweep}}};
    for (const auto& [field, named] : CURRENCIES) {
        // Absent, unreadable, zero and negative amounts are passed over and do not count.
        if (const auto amount = NumberOf<int32_t>(tree.Find(field)); amount && *amount > 0) {
            Add(*named.second, *amount);
            keep(named.first);
        }
    }
    // Collects the maps of a list and drops other elements silently. An absent or null list is
    // normal and gives nothing; any other kind of value is logged. The pointers lead into `tree`,
    // which must stay unchanged while the loops below use them.
    const auto listOf = [&tree](const char* key) -> std::vector<const DataTree*> {
        std::vector<const DataTree*> maps;
        const DataTree* list = tree.Find(key);
        if (list != nullptr && list->IsList()) {
            for (const DataTree& item : list->Items()) {
                if (item.IsMap()) {
                    maps.push_back(&item);
                }
            }
        } else if (list != nullptr && !list->IsNull()) {
            Log::Warning("The inbox entry's {} are not a list", key);
        }
        return maps;
    };
    for (const DataTree* item : listOf("items")) {
        const auto id = NumberOf<uint32_t>(item->Find("id"));
        const auto quantity = NumberOf<int32_t>(item->Find("quantity"));
        if (id && quantity) {
            result.items.push_back({.id = *id, .quantity = static_cast<uint32_t>(*quantity)});
            keep("item_name_" + std::to_string(*id));
        }
    }
    for (const DataTree* item : listOf("equipments")) {
        const auto id = NumberOf<uint32_t>(item->Find("id"));
        const auto quantity = NumberOf<int32_t>(item->Find("quantity"));
        const auto rank = NumberOf<int32_t>(item->Find("rank"));
        // All three numbers are required here; an equipment without a readable rank is left out
        // and not counted.
        if (id && quantity && rank) {
            result.equipments.push_back({.id = *id,
                                         .rank = static_cast<uint32_t>(*rank),
                                         .quantity = static_cast<uint32_t>(*quantity)});
            keep("equipment_name_" + std::to_string(*id));
        }
    }
    for (const DataTree* item : listOf("cats")) {
        const auto id = NumberOf<uint32_t>(item->Find("id"));
        const auto rank = NumberOf<uint32_t>(item->Find("rank"));
        if (!id || !rank) {
            continue;
        }
        wire::CatReward cat{.id = *id, .rank = *rank};
        // Looks are optional, and a part that cannot be read becomes 0 without losing the cat.
        // Parts are read as unsigned and stored as signed, so "4294967295" becomes -1, while "-1"
        // is not readable and becomes 0.
        if (const DataTree* looks = item->Find("appearance"); looks != nullptr && looks->IsMap()) {
            cat.appearance = {
                .shape = static_cast<int32_t>(NumberOf<uint32_t>(looks->Find("shape")).value_or(0)),
                .texture = static_cast<int32_t>(NumberOf<uint32_t>(looks->Find("texture")).value_or(0)),
                .face = static_cast<int32_t>(NumberOf<uint32_t>(looks->Find("face")).value_or(0))};
        }
        result.cats.push_back(cat);
        keep("inbox_player");
    }
    return read;
}

std::vector<Reward> ReadRewardList(const std::string& yaml) {
    std::vector<Reward> rewards;
    DataTree tree;
    try {
        tree = DataTree::Parse(yaml);
    } catch (const std::exception& error) {
        Log::Warning("A season prize is not YAML: {}", error.what());
        return rewards;
    }
    // The position in this list is cast to RewardTypeRaw below, so "cat" becomes the value 2. The
    // order must match that enum, and a new name must go where its number is.
    static constexpr std::string_view TYPES[]{"item",   "equipment",     "cat",          "gold_free",
                                              "silver", "ticket_single", "ticket_multi", "fusion",
                                              "unique", "furniture"};
    // Anything but a list is replaced by an empty vector, so the loop does nothing and the check
    // after it decides whether to log.
    for (const DataTree& row : tree.IsList() ? tree.Items() : std::vector<DataTree>{}) {
        const DataTree* type = row.IsMap() ? row.Find("type") : nullptr;
        if (type == nullptr || !type->IsScalar()) {
            Log::Warning("A season prize row has no type");
            continue;
        }
        std::string name = type->AsString();
        // Lowering the case lets "Silver" match "silver". The lambda takes unsigned char because
        // std::tolower is undefined for negative values other than EOF.
        std::ranges::transform(name, name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto known = std::ranges::find(TYPES, name);
        if (known == std::end(TYPES)) {
            Log::Warning("A season prize row has the unknown type {}", name);
            continue;
        }
        // An unreadable quantity or rank becomes 0 and the row is kept; only a missing or unknown
        // type drops it. The id stays text, so it need not be a number.
        Reward reward{.Type = static_cast<RewardTypeRaw>(known - std::begin(TYPES)),
                      .Quantity = NumberOf<int32_t>(row.Find("quantity")).value_or(0),
                      .Rank = NumberOf<int32_t>(row.Find("rank")).value_or(0)};
        if (const DataTree* id = row.Find("id"); id != nullptr && id->IsScalar()) {
            reward.Id = id->AsString();
        }
        rewards.push_back(std::move(reward));
    }
    if (!tree.IsList() && !tree.IsNull()) {
        Log::Warning("A season prize is not a list");
    }
    return rewards;
}

void UIMessage::Describe(Fields& fields) {
    fields("message", message);
    fields("date", date);
    fields("button", button);
    fields("type", type);
    fields("background", background);
    fields("typeImgs", typeImgs);
    fields("newMSGBGColor", newMSGBGColor);
    fields("oldMSGBGColor", oldMSGBGColor);
    fields("newMSGTypeColor", newMSGTypeColor);
    fields("oldMSGTypeColor", oldMSGTypeColor);
    fields("newMSGTextColor", newMSGTextColor);
    fields("oldMSGTextColor", oldMSGTextColor);
    fields("newMSGDateColor", newMSGDateColor);
    fields("oldMSGDateColor", oldMSGDateColor);
}

// Resolves the text key into a LocalizedString and leaves the rest to the other overload.
void UIMessage::Setup(const Param& param) {
    Setup(ParamEx{param.Type, LocalizedString(param.Message), param.Date, param.NewMessage,
                  param.OnShowReward});
}

void UIMessage::Setup(const ParamEx& param) {
    const bool isNew = param.NewMessage;
    if (message) {
        message->SetText(param.Message);
        Tint(TextOf(message), isNew ? newMSGTextColor : oldMSGTextColor);
    }
    if (date) {
        date->SetNonLocalizedText(param.Date);
        Tint(TextOf(date), isNew ? newMSGDateColor : oldMSGDateColor);
    }
    // Every icon is tinted, not just the one on the selected page, so the colour holds whichever
    // page SetTypePage picks.
    for (const Handle<Image>& image : typeImgs) {
        Tint(image, isNew ? newMSGTypeColor : oldMSGTypeColor);
    }
    Tint(background, isNew ? newMSGBGColor : oldMSGBGColor);
    if (button) {
        button->AddListener([show = param.OnShowReward] { CallIfSet(show); });
    }
    SetTypePage(param.Type);
}

void UIMessage::SetTypePage(Type kind) {
    if (type) {
        // The enum's number is the page index: Batch_Iap selects 0, Batch_Reward 1 and Gacha 2.
        type->SetSelectPage(static_cast<int>(kind));
    }
}

void UIInboxReward::Describe(Fields& fields) {
    // The base class describes its own fields first; without this call they would be missing from
    // the description.
    UIReward::Describe(fields);
    fields("desc", desc);
}

void UIInboxReward::SetDesc(const std::string& key) {
    if (desc) {
        desc->SetText(key);
    }
}

std::vector<UIInboxMore::MessageParamEx> UIInboxMore::BuildRows(
    uint32_t readMsgId, const std::vector<wire::InboxEntry>& entries,
    const std::function<void(const InboxContent&, const std::string& desc)>& onShow) {
    struct Keys {
        const char* one;
        const char* many;
        const char* desc;
    };
    // Indexed by the entry's type, so the order of the rows matters.
    static constexpr Keys BY_TYPE[]{
        {"inbox_iap_one_item", "inbox_iap_multiple_item", "inbox_iap_desc"},
        {"inbox_reward_one_item", "inbox_reward_multiple_item", "inbox_reward_desc"},
        {"inbox_gacha_one_item", "inbox_gacha_multiple_item", "inbox_gacha_desc"}};
    std::vector<MessageParamEx> rows;
    for (const wire::InboxEntry& entry : entries) {
        const InboxContent content = ReadInboxContent(entry.content);
        // A type past the table still gets a row, with empty text keys.
        const Keys keys = entry.type < std::size(BY_TYPE) ? BY_TYPE[entry.type] : Keys{"", "", ""};
        // Only a count of exactly 1 takes the single wording; 0 takes the other one, with an empty
        // name. An entry is new when its id is above the last one read: with readMsgId 7, entry 8
        // is new and 7 is not. The action holds its own copies of content and description, so it
        // can run after the entries are gone.
        rows.push_back(
            {.TypeID = entry.type,
             .Message = LocalizedString(
                 content.Count == 1 ? keys.one : keys.many,
                 {content.RewardKey.empty() ? std::string() : LocalizedString(content.RewardKey).ToString()}),
             .Date = Utility::ConvertSecondToTimeFormat(entry.time),
             .NewMessage = entry.msg_id > readMsgId,
             .OnShowReward = [onShow, content, desc = std::string(keys.desc)] {
                 CallIfSet(onShow, content, desc);
             }});
    }
    return rows;
}

void UIInboxMore::Describe(Fields& fields) {
    fields("scroll", scroll);
    fields("parent", parent);
    fields("emptyPage", emptyPage);
}

void UIInboxMore::Setup(const Param& param) {
    // The empty page is switched both ways, so a later call with messages hides it again.
    emptyPage->SetActive(param.Messages.empty());
    if (param.Messages.empty() || !parent) {
        return;
    }
    for (const MessageParamEx& row : param.Messages) {
        CallIfSet(param.OnCreateMessage, row, parent);
    }
}

void UIInboxMore::OnDisabled() {
    if (scroll) {
        // Resetting on disable keeps the next opening from starting at the old scroll offset.
        scroll->SetVerticalPosition(1);
    }
}

}  // namespace qf
