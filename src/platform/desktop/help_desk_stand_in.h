/// The help desk on a desktop: articles and requests are kept by the local server.
#pragma once

#include "platform/desktop/stand_in.h"
#include "platform/sdk/help_desk.h"

namespace qf::desktop {

class HelpDeskStandIn : public StandIn, public sdk::HelpDesk {
public:
    void Initialize(Settings settings, Owner owner, Done done) override;
    Status GetStatus() const override { return status; }

    void GetArticles(const std::string& language, Owner owner,
                     sdk::AnswerCallback<std::vector<Article>> done) override;
    void GetRequests(Owner owner, sdk::AnswerCallback<std::vector<Request>> done) override;
    void CreateRequest(const std::string& text, const std::string& language,
                       const std::vector<CustomField>& fields, Owner owner, Done done) override;
    void MarkRead(int64_t requestId, Owner owner, Done done) override;

private:
    static ReplyCallback Reporting(Owner owner, Done done);

    void CallApi(const std::string& operation, Json::Object body, ReplyCallback done) const;

    Settings settings;
    Status status = Status::NotInitialized;
};

}  // namespace qf::desktop
