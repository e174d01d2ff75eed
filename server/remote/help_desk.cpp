#include "server/remote/remote.h"

namespace qf::server {
namespace {

Json::Object ListArticles(Realm& realm, const Json& body, const std::string&) {
    const std::string language = RequireText(body, "language");
    Json::Array articles;
    for (const Rules::Article& article : realm.rules.helpArticles) {
        if (article.language == language) {
            articles.emplace_back(Json::Object{{"title", article.title}, {"body", article.body}});
        }
    }
    return {{"articles", articles}};
}

Json::Object ListRequests(Realm& realm, const Json&, const std::string& requester) {
    const Json answer = Json::Object{{"from_staff", true}, {"text", realm.rules.helpAnswer}};
    Json::Array requests;
    for (const Sql::Row& row :
         realm.sql.Run("SELECT id, unread, text FROM help_requests WHERE requester = ? ORDER BY id DESC",
                       {requester})) {
        const Json question = Json::Object{{"from_staff", false}, {"text", row[2]}};
        requests.emplace_back(Json::Object{{"id", std::stoi(row[0])},
                                           {"new_comments", std::stoi(row[1])},
                                           {"comments", Json::Array{question, answer}}});
    }
    return {{"requests", requests}};
}

Json::Object CreateRequest(Realm& realm, const Json& body, const std::string& requester) {
    realm.sql.Run("INSERT INTO help_requests VALUES (NULL, ?, ?, ?, 1)",
                  {requester, RequireText(body, "text"), body["custom_fields"].Dump()});
    return {};
}

Json::Object MarkRead(Realm& realm, const Json& body, const std::string& requester) {
    realm.sql.Run("UPDATE help_requests SET unread = 0 WHERE id = ? AND requester = ?",
                  {body["id"].Integer().value_or(0), requester});
    return {};
}

}  // namespace

void AddHelpDeskRoutes(Routes& routes, Realm& realm) {
    realm.sql.Run(
        "CREATE TABLE IF NOT EXISTS help_requests (id INTEGER PRIMARY KEY, requester, text, fields, unread)");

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
