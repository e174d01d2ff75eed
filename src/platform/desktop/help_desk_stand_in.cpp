#include "platform/desktop/help_desk_stand_in.h"

namespace qf::desktop {
namespace {

constexpr const char* REQUESTER_KEY = "desktop.help_desk_requester";

sdk::HelpDesk::Request ReadRequest(const Json& json) {
    sdk::HelpDesk::Request request{json["id"].Integer().value_or(0),
                                   json["new_comments"].Integer<uint16_t>().value_or(0)};
    for (const Json& comment : json["comments"].Items()) {
        request.comments.push_back({comment["from_staff"].Bool().value_or(false), TextOf(comment, "text")});
    }
    return request;
}

}  // namespace

StandIn::ReplyCallback HelpDeskStandIn::Reporting(Owner owner, Done done) {
    return Guarded(owner, [done](const Reply& reply) { CallIfSet(done, reply.With(std::monostate())); });
}

void HelpDeskStandIn::CallApi(const std::string& operation, Json::Object body, ReplyCallback done) const {
    body.push_back({"app_id", settings.appId});
    body.push_back({"client_id", settings.clientId});
    body.push_back({"requester", InstallationId(REQUESTER_KEY)});
    CallUrl(settings.url + "/api/" + operation, body, std::move(done));
}

void HelpDeskStandIn::Initialize(Settings newSettings, Owner owner, Done done) {
    settings = std::move(newSettings);
    status = Status::Initializing;
    CallApi("settings", {}, [this, report = Reporting(owner, done)](const Reply& reply) {
        status = reply.Succeeded() ? Status::Initialized : Status::Failed;
        report(reply);
    });
}

void HelpDeskStandIn::GetArticles(const std::string& language, Owner owner,
                                  sdk::AnswerCallback<std::vector<Article>> done) {
    CallApi("articles", {{"language", language}}, Guarded(owner, [done](const Reply& reply) {
                std::vector<Article> articles;
                for (const Json& article : reply.body["articles"].Items()) {
                    articles.push_back({TextOf(article, "title"), TextOf(article, "body")});
                }
                done(reply.With(std::move(articles)));
            }));
}

void HelpDeskStandIn::GetRequests(Owner owner, sdk::AnswerCallback<std::vector<Request>> done) {
    CallApi("requests", {}, Guarded(owner, [done](const Reply& reply) {
                std::vector<Request> requests;
                for (const Json& request : reply.body["requests"].Items()) {
                    requests.push_back(ReadRequest(request));
                }
                done(reply.With(std::move(requests)));
            }));
}

void HelpDeskStandIn::CreateRequest(const std::string& text, const std::string& language,
                                    const std::vector<CustomField>& fields, Owner owner, Done done) {
    Json::Array customFields;
    for (const CustomField& field : fields) {
        customFields.push_back(Json::Object{{"id", field.id}, {"value", field.value}});
    }
    CallApi("requests/create", {{"text", text}, {"language", language}, {"custom_fields", customFields}},
            Reporting(owner, done));
}

void HelpDeskStandIn::MarkRead(int64_t requestId, Owner owner, Done done) {
    CallApi("requests/read", {{"id", requestId}}, Reporting(owner, done));
}

}  // namespace qf::desktop
