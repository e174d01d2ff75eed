/// What the game uses of the Zendesk SDK: help-centre articles and the player's support requests.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/lifetime.h"
#include "platform/sdk/answer.h"

namespace qf::sdk {

class HelpDesk {
public:
    enum class Status { NotInitialized, Initializing, Initialized, Failed };

    struct Settings {
        bool showsOwnButtons = true;
        bool pausesGame = true;
        std::string appId;
        std::string clientId;
        std::string url;
    };

    struct Article {
        std::string title;
        std::string body;
    };

    struct Comment {
        bool fromStaff = false;
        std::string text;
    };

    struct Request {
        bool HasUpdates() const { return newComments > 0; }

        int64_t id = 0;
        int newComments = 0;
        /// Oldest first; the first is the player's question.
        std::vector<Comment> comments;
    };

    /// Sent along with a request without being shown to the player.
    struct CustomField {
        int64_t id = 0;
        std::string value;
    };

    using Done = AnswerCallback<std::monostate>;

    virtual ~HelpDesk() = default;

    virtual void Initialize(Settings settings, Owner owner, Done done) = 0;
    virtual Status GetStatus() const = 0;

    /// `language` is "th", "en" or "ja".
    virtual void GetArticles(const std::string& language, Owner owner,
                             AnswerCallback<std::vector<Article>> done) = 0;

    /// Newest first.
    virtual void GetRequests(Owner owner, AnswerCallback<std::vector<Request>> done) = 0;
    /// Support answers in `language`, as for the articles.
    virtual void CreateRequest(const std::string& text, const std::string& language,
                               const std::vector<CustomField>& fields, Owner owner, Done done) = 0;
    virtual void MarkRead(int64_t requestId, Owner owner, Done done) = 0;
};

}  // namespace qf::sdk
