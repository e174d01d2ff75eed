/*
 * Shows the help desk as a front window and two panels that take its place, all fed by
 * `HelpDeskSession`. `Contact` builds the front through `Create`, which opens the session and
 * gives it a callback for the badge. The buttons instantiate a panel and call its `Setup`, which
 * wires the controls first and then asks the session's client for the rows. Marking replies as
 * read leads back to the badge, and closing the front ends the session.
 */
#include "help_desk/help_desk_window.h"

#include "core/state/services.h"
#include "data/store/user_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "platform/deployment/deployment.h"
#include "services/device/device_info.h"
#include "services/support/help_desk_session.h"
#include "ui/kit/dialogs/stand_in.h"

namespace qf::Vusk {
namespace {

/// The front of the window that is open, if one is.
Handle<Zendesk>& Current() {
    static Handle<Zendesk> current;
    return current;
}

/// A panel stands in for the help desk until it goes.
template <class Panel>
Handle<Panel> OpenPanel(Node& desk) {
    // The root of the template must carry the `Panel` component itself, because the callers use
    // the returned handle at once.
    const Handle<Node> node = Instantiate(Panel::TEMPLATE);
    StandIn(*node, desk);
    return node->GetComponent<Panel>();
}

}  // namespace

QF_COMPONENT(Zendesk);
QF_COMPONENT(HelpCenterPanel);
QF_COMPONENT(RequestsPanel);
QF_COMPONENT(HelpArticleRow);
QF_COMPONENT(HelpRequestRow);

Handle<Zendesk> Zendesk::Create(const std::string& zendeskURL, std::string spec) {
    const Handle<Zendesk> front = Instantiate(TEMPLATE)->GetComponent<Zendesk>();
    Current() = front;
    // No count is known yet; `ShowBadge` turns the node on when one arrives.
    front->newCommentCounterGO->SetActive(false);
    HelpDeskSession::Open(zendeskURL, std::move(spec), front.Get(),
                          [front](std::optional<int> newComments) { front->ShowBadge(newComments); });
    return front;
}

void Zendesk::Describe(Fields& fields) {
    // The override replaces the base's version, so the base has to be called for its own fields to
    // be listed.
    UICloseable::Describe(fields);
    fields("newCommentCounterGO", newCommentCounterGO);
    fields("newCommentCounterText", newCommentCounterText);
    fields("helpCenterButton", helpCenterButton);
    fields("requestsButton", requestsButton);
    fields("closeButton", closeButton);
}

void Zendesk::OnCreated() {
    UICloseable::OnCreated();
    helpCenterButton->AddListener([this] { OpenZendeskHelpCenter(); });
    requestsButton->AddListener([this] { OpenZendeskRequests(); });
    // This is the `Close` below, so the button ends the session along with the window.
    closeButton->AddListener([this] { Close(); });
}

// Hiding the badge takes an absent count: 0 is a value like any other and shows as "0".
void Zendesk::ShowBadge(std::optional<int> newComments) {
    newCommentCounterGO->SetActive(newComments.has_value());
    if (newComments) {
        newCommentCounterText->SetNonLocalizedText(std::to_string(*newComments));
    }
}

void Zendesk::OpenZendeskHelpCenter() {
    const Language language = Utility::CurrentUserData().GetLanguage();
    // The language travels as the name of its enum value, so renaming a value changes what the
    // help desk is asked for.
    OpenPanel<HelpCenterPanel>(GetNode())->Setup(std::string(EnumName(language)));
}

void Zendesk::OpenZendeskRequests() {
    OpenPanel<RequestsPanel>(GetNode())->Setup();
}

void Zendesk::Close() {
    // The session ends first, while the window it reports to still exists.
    HelpDeskSession::Close();
    DoClose();
}

// The help centre

void HelpArticleRow::Describe(Fields& fields) {
    fields("title", title);
    fields("open", open);
}

void HelpCenterPanel::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("listObj", listObj);
    fields("articleObj", articleObj);
    fields("emptyObj", emptyObj);
    fields("rows", rows);
    fields("rowTemplate", rowTemplate);
    fields("articleTitle", articleTitle);
    fields("articleBody", articleBody);
    fields("back", back);
}

void HelpCenterPanel::Setup(const std::string& language) {
    articleObj->SetActive(false);
    emptyObj->SetActive(false);
    // The listener keeps its own copy of the article, because the reference is only lent for this
    // call.
    articles.Bind(rows, rowTemplate, [this](HelpArticleRow& row, const sdk::HelpDesk::Article& article) {
        row.title->SetPlayerText(article.title);
        row.open->AddListener([this, article] { Read(article); });
    });
    // Going back only swaps what is visible; the articles are not requested again.
    back->AddListener([this] {
        articleObj->SetActive(false);
        listObj->SetActive(true);
    });
    HelpDeskSession::Client().GetArticles(language, this, [this](const auto& answer) {
        // A failed request shows the same notice as an empty list.
        emptyObj->SetActive(!answer.Succeeded() || answer.value.empty());
        articles.Show(answer.value);
    });
}

void HelpCenterPanel::Read(const sdk::HelpDesk::Article& article) {
    articleTitle->SetPlayerText(article.title);
    articleBody->SetPlayerText(article.body);
    listObj->SetActive(false);
    articleObj->SetActive(true);
}

// The player's requests

void HelpRequestRow::Describe(Fields& fields) {
    fields("question", question);
    fields("answer", answer);
    fields("newTag", newTag);
}

void RequestsPanel::Describe(Fields& fields) {
    UICloseable::Describe(fields);
    fields("rows", rows);
    fields("rowTemplate", rowTemplate);
    fields("emptyObj", emptyObj);
    fields("input", input);
    fields("send", send);
}

void RequestsPanel::Setup() {
    emptyObj->SetActive(false);
    requests.Bind(rows, rowTemplate, [](HelpRequestRow& row, const sdk::HelpDesk::Request& request) {
        const auto& comments = request.comments;
        // The first comment is the question. A request without comments shows an empty one, as
        // `front` must not be called on an empty list.
        row.question->SetPlayerText(comments.empty() ? "" : comments.front().text);
        // Searched from the end to find the latest staff reply: with comments from player, staff,
        // staff and player, the third is shown.
        const auto reply = std::find_if(comments.rbegin(), comments.rend(),
                                        [](const auto& comment) { return comment.fromStaff; });
        if (reply == comments.rend()) {
            row.answer->SetText("help_awaiting_reply");
        } else {
            row.answer->SetPlayerText(reply->text);
        }
        row.newTag->SetActive(request.HasUpdates());
    });
    const auto refresh = [this](const std::string& text) { send->Interatable(!text.empty()); };
    input->onValueChanged.Add(this, refresh);
    // Run once by hand, so that the button is right before the first edit.
    refresh(input->GetText());
    send->AddListener([this] { Send(); });
    Load();
}

/// Shows the requests, and marks their new replies as read.
void RequestsPanel::Load() {
    // Runs on opening and again after each request that was sent, which is how a new one gets into
    // the list.
    HelpDeskSession::Client().GetRequests(this, [this](const auto& answer) {
        emptyObj->SetActive(!answer.Succeeded() || answer.value.empty());
        requests.Show(answer.value);
        for (const sdk::HelpDesk::Request& request : answer.value) {
            if (request.HasUpdates()) {
                // Each marked request refreshes the badge when its answer comes, whether or not
                // the marking succeeded; three requests with updates lead to three refreshes.
                HelpDeskSession::Client().MarkRead(request.id, this,
                                                   [](const auto&) { HelpDeskSession::RefreshBadge(); });
            }
        }
    });
}

void RequestsPanel::Send() {
    const std::string text = input->GetText();
    // Off at once, so that pressing again without an edit cannot submit the same text twice.
    send->Interatable(false);
    const Language language = Utility::CurrentUserData().GetLanguage();
    HelpDeskSession::SubmitRequest(text, std::string(EnumName(language)), this, [this](const auto& answer) {
        // The text is cleared only on success. After a failure it stays, and the button comes back
        // for another try.
        if (answer.Succeeded()) {
            input->SetText("");
            Load();
        } else {
            Log::Warning("The request did not reach the help desk: {}", answer.error);
            send->Interatable(true);
        }
    });
}

}  // namespace qf::Vusk

namespace qf::Utility {

void Contact(const Handle<Node>& openedFrom) {
    const std::string userId = std::to_string(CurrentUserData().GetUserId());
    const Handle<Vusk::Zendesk> desk =
        Vusk::Zendesk::Create(Deployment::Current().addresses.helpDesk, DeviceInfo::GetInfo(userId));
    // The desk takes the place of `openedFrom` just as a panel takes the place of the desk, so the
    // two can be stacked: node, desk, panel.
    if (desk && openedFrom) {
        StandIn(desk->GetNode(), *openedFrom);
    }
}

}  // namespace qf::Utility
