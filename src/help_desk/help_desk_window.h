/// The help desk's window over the game, and the help centre's articles and the player's requests that it
/// opens.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text_field.h"
#include "platform/sdk/help_desk.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/dialogs/dialog.h"
#include "ui/kit/lists/data_view.h"

namespace qf::Vusk {

/// The window: a way into the help centre, one into the player's requests with the count of new replies.
class Zendesk : public UICloseable {
public:
    static constexpr const char* TEMPLATE = "Prefabs/ZenUI";

    /// Opens the window; `spec` is the device report that new requests carry.
    static Handle<Zendesk> Create(const std::string& zendeskURL, std::string spec);

    void Describe(Fields& fields) override;
    void OpenZendeskHelpCenter();
    void OpenZendeskRequests();
    void Close();

protected:
    void OnCreated() override;

private:
    void ShowBadge(std::optional<int> newComments);

    Handle<Node> newCommentCounterGO;
    Handle<LocalizedTextBase> newCommentCounterText;
    Handle<ButtonManager> helpCenterButton;
    Handle<ButtonManager> requestsButton;
    Handle<ButtonManager> closeButton;
};

/// An article of the help centre's list.
class HelpArticleRow : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<LocalizedTextBase> title;
    Handle<ButtonManager> open;
};

/// One of the player's requests: the question, the latest reply, and whether that is new.
class HelpRequestRow : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<LocalizedTextBase> question;
    Handle<LocalizedTextBase> answer;
    Handle<Node> newTag;
};

/// The help centre: the articles in the player's language, one opened at a time.
class HelpCenterPanel : public UICloseable {
public:
    static constexpr const char* TEMPLATE = "Prefabs/HelpDesk/HelpCenter";

    void Describe(Fields& fields) override;
    void Setup(const std::string& language);

private:
    void Read(const sdk::HelpDesk::Article& article);

    Handle<Node> listObj;
    Handle<Node> articleObj;
    Handle<Node> emptyObj;
    Handle<Node> rows;
    Template<HelpArticleRow> rowTemplate;
    Handle<LocalizedTextBase> articleTitle;
    Handle<LocalizedTextBase> articleBody;
    Handle<ButtonManager> back;
    DataView<sdk::HelpDesk::Article> articles;
};

/// The player's requests with the replies, and a field for a new one.
class RequestsPanel : public UICloseable {
public:
    static constexpr const char* TEMPLATE = "Prefabs/HelpDesk/Requests";

    void Describe(Fields& fields) override;
    void Setup();

private:
    void Load();
    void Send();

    Handle<Node> rows;
    Template<HelpRequestRow> rowTemplate;
    Handle<Node> emptyObj;
    Handle<TextField> input;
    Handle<ButtonManager> send;
    DataView<sdk::HelpDesk::Request> requests;
};

}  // namespace qf::Vusk

namespace qf::Utility {

/// The help desk, with the player's device report. It stands in for `openedFrom`, when given.
void Contact(const Handle<Node>& openedFrom = {});

}  // namespace qf::Utility
