#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/remote/remote.h"

namespace qf::server {
namespace {

constexpr std::string_view OUTBOX_MARK = "{outbox}";

/// The article with the outbox's place on this computer; none when the server keeps no outbox.
std::optional<std::string> ArticleBody(const Realm& realm, const Rules::Article& article) {
    std::string body = article.body;
    const std::size_t mark = body.find(OUTBOX_MARK);
    if (mark == std::string::npos) {
        return body;
    }
    if (realm.options.dataFolder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path outbox = std::filesystem::absolute(realm.options.dataFolder / OUTBOX_FILE);
    return body.replace(mark, OUTBOX_MARK.size(), outbox.string());
}

Json::Object ListArticles(Realm& realm, const Json& body, const std::string&) {
    const std::string language = RequireText(body, "language");
    Json::Array articles;
    for (const Rules::Article& article : realm.rules.helpArticles) {
        if (article.language != language) {
            continue;
        }
        if (const std::optional<std::string> text = ArticleBody(realm, article)) {
            articles.emplace_back(Json::Object{{"title", article.title}, {"body", *text}});
        }
    }
    return {{"articles", articles}};
}

/// A question asked at this time or before it has its answer.
int64_t AnsweredBefore(const Realm& realm) {
    return static_cast<int64_t>(realm.Now()) - realm.rules.helpAnswerSeconds;
}

Json::Object ListRequests(Realm& realm, const Json&, const std::string& requester) {
    Json::Array requests;
    // Questions kept from before they had a time or a language count as answered, in English.
    for (const Sql::Row& row : realm.sql.Run(
             "SELECT id, text, IFNULL(language, ''), IFNULL(asked, 0) <= ?, unread FROM help_requests "
             "WHERE requester = ? ORDER BY id DESC",
             {AnsweredBefore(realm), requester})) {
        const bool answered = row[3] == "1";
        Json::Array comments{Json::Object{{"from_staff", false}, {"text", row[1]}}};
        if (answered) {
            comments.emplace_back(
                Json::Object{{"from_staff", true}, {"text", realm.rules.HelpAnswerIn(row[2])}});
        }
        requests.emplace_back(Json::Object{{"id", std::stoi(row[0])},
                                           {"new_comments", answered && row[4] == "1" ? 1 : 0},
                                           {"comments", comments}});
    }
    return {{"requests", requests}};
}

Json::Object CreateRequest(Realm& realm, const Json& body, const std::string& requester) {
    realm.sql.Run("INSERT INTO help_requests VALUES (NULL, ?, ?, ?, 1, ?, ?)",
                  {requester, RequireText(body, "text"), body["custom_fields"].Dump(),
                   body["language"].Text().value_or(""), static_cast<int64_t>(realm.Now())});
    return {};
}

/// A reply that has not come yet cannot have been read.
Json::Object MarkRead(Realm& realm, const Json& body, const std::string& requester) {
    realm.sql.Run(
        "UPDATE help_requests SET unread = 0 WHERE id = ? AND requester = ? AND IFNULL(asked, 0) <= ?",
        {body["id"].Integer().value_or(0), requester, AnsweredBefore(realm)});
    return {};
}

}  // namespace

void AddHelpDeskRoutes(Routes& routes, Realm& realm) {
    realm.sql.Run(
        "CREATE TABLE IF NOT EXISTS help_requests "
        "(id INTEGER PRIMARY KEY, requester, text, fields, unread, language, asked)");
    // A data folder from before questions kept their language and time.
    if (realm.sql.Number("SELECT COUNT(*) FROM pragma_table_info('help_requests') WHERE name = 'asked'") ==
        0) {
        realm.sql.Run("ALTER TABLE help_requests ADD COLUMN language");
        realm.sql.Run("ALTER TABLE help_requests ADD COLUMN asked");
    }

    const auto add = [&](const std::string& path,
                         Json::Object (*answer)(Realm&, const Json&, const std::string& requester)) {
        routes.PostJson("/helpdesk/api" + path, [&realm, answer](const Json& body) -> Json {
            RequireKey(body, "app_id", realm.options.deployment.keys.helpDeskAppId);
            RequireKey(body, "client_id", realm.options.deployment.keys.helpDeskClientId);
            return answer(realm, body, RequireText(body, "requester"));
        });
    };
    add("/settings", [](Realm&, const Json&, const std::string&) { return Json::Object{}; });
    add("/articles", ListArticles);
    add("/requests", ListRequests);
    add("/requests/create", CreateRequest);
    add("/requests/read", MarkRead);
}

}  // namespace qf::server
