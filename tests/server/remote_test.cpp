/*
 * These tests cover what the server offers over HTTP beside the game: the store and its receipts,
 * content files, the collectors for reports and push tokens, and the help desk. A purchase takes
 * two paths that may meet in either order, a signed receipt sent over HTTP and a report from the
 * client on the socket, and the tests try both orders. The help desk tests move now forward by the
 * waiting time from the server's rules, since an answer appears only once that has passed.
 */
#include "engine/io/url.h"
#include "server/game/rules.h"
#include "tests/server/served.h"

namespace qf::server {
namespace {

class ServedRemote : public Served {
protected:
    FormFields Buy(const std::string& product) {
        const Json bought = Post("/standin/store/purchase", {{"product_id", product}}).json;
        return {{"u", "user@" + std::to_string(token.user_id)},
                {"t", bought["transaction"].Text().value()},
                {"s", bought["signature"].Text().value()}};
    }

    // Needs no login: the receipt alone says who is to be credited. The result tells whether it
    // was accepted, not whether it brought anything new.
    bool Submit(const FormFields& receipt) {
        return Fetch(server.Origin(), "/android.php", UrlText::EncodeForm(receipt)).json["status"].Text() ==
               "ok";
    }
};

TEST_F(ServedRemote, APurchaseIsCreditedOnceOnItsReceipt) {
    const uint32_t gold = Balance(Purse::Gold);
    const std::string product = Ask(request::ShopIAPBuy{7}).Get<reply::ShopIAP>().product_id;
    const FormFields receipt = Buy(product);
    // The client's report alone brings nothing, as no receipt has arrived yet.
    EXPECT_THAT(Ask(request::ShopIAPCompleted{product}).ids, IsEmpty());
    // Puts the transaction of another purchase under this one's signature; the next line keeps
    // both but names another user. The signature has to cover the transaction and the user alike.
    EXPECT_FALSE(Submit({receipt[0], Buy("com.harvo.quillfen.gold_t60")[1], receipt[2]}));
    EXPECT_FALSE(Submit({{"u", "user@5"}, receipt[1], receipt[2]}));

    EXPECT_TRUE(Submit(receipt));
    // The receipt came in over HTTP, so the credit reaches the player as a message on the socket
    // that nobody asked for.
    const Replies credited = client->Poll();
    EXPECT_EQ(credited.Get<reply::ShopUpdateAttribute>().attribute.remain, 0U);
    EXPECT_THAT(Ask(request::ShopIAPBuy{7}).ids, ElementsAre(reply::DialogCode::KIND.id));
    server.Restart();
    // Sending the receipt again is answered with ok, even after a restart, but the balance below
    // has grown by one purchase only. The server must therefore keep the transactions it has
    // credited.
    EXPECT_TRUE(Submit(receipt));
    EXPECT_EQ(Balance(Purse::Gold), gold + credited.Get<reply::ShopResult>().result.gold);
}

TEST_F(ServedRemote, EveryProductIsShownWhenItsReportFollowsItsReceipt) {
    for (const auto& [product, row] : test::GameDatabase().GetTables().shopIapEntry) {
        // The unknown id "none" is left out of the answer instead of failing the whole request, so
        // one product is listed.
        EXPECT_EQ(Post("/standin/store/products", {{"ids", Json::Array{product, "none"}}})
                      .json["products"]
                      .Items()
                      .size(),
                  1U);
        EXPECT_TRUE(Submit(Buy(product)));
        // No report has come before the receipt this time, so the result is held back until the
        // client sends ShopIAPCompleted.
        EXPECT_THAT(client->Poll().ids, Not(Contains(reply::ShopResult::KIND.id)));
        EXPECT_GT(Ask(request::ShopIAPCompleted{product}).Get<reply::ShopResult>().result.gold, 0U);
    }
}

TEST_F(ServedRemote, PricesAreWrittenAsAStoreShowsThem) {
    for (const auto& [product, price] : {std::pair{"com.harvo.quillfen.gold_t1", "฿35.00"},
                                         std::pair{"com.harvo.quillfen.gold_t50", "฿1,700.00"}}) {
        const Json listed = Post("/standin/store/products", {{"ids", Json::Array{product}}}).json["products"];
        ASSERT_EQ(listed.Items().size(), 1U) << product;
        EXPECT_EQ(listed.Items()[0]["price"].Text(), std::string(price));
    }
}

TEST_F(ServedRemote, NoPathLeavesTheContent) {
    for (const char* served :
         {"/qen/bundle/any.yaml", "/qen/news/news_rel.json", "/qen/news/board/config.yaml",
          "/legal/privacy-policy/", "/legal/terms-of-service/"}) {
        EXPECT_EQ(Fetch(server.Origin(), served).status, 200U) << served;
    }
    // The paths climb out with "..", give an absolute path after the prefix, or name no file.
    // Joining an absolute path to a folder with std::filesystem drops the folder, so the second
    // kind needs a check of its own.
    for (const char* hidden : {"/qen/data/../bundled/database/items.yaml", "/qen/data//etc/passwd",
                               "/qen/news/board/../database/items.yaml", "/qen/data/"}) {
        EXPECT_EQ(Fetch(server.Origin(), hidden).status, 404U) << hidden;
    }
    // A name longer than the file system takes is not there either, rather than a failure of the server.
    EXPECT_EQ(Fetch(server.Origin(), "/qen/data/" + std::string(300, 'z')).status, 404U);
}

TEST_F(ServedRemote, CollectorsCheckTheirKeys) {
    const Deployment& deployment = server.ClientDeployment();
    const std::string& key = deployment.keys.exceptionCollectorAccessKey;
    EXPECT_EQ(Post("/submit/35", {{"key", "wrong"}, {"message", "forged"}}).status, 401U);
    Post("/submit/35", {{"key", key}, {"message", "broken"}});
    // Comparing the whole file shows two things: the forged report was not written, and the key
    // was taken out of the one that was.
    EXPECT_EQ(ReadFile("exceptions.log"), "{\"message\":\"broken\"}\n");
    EXPECT_EQ(Post("/api/v1/entrypoint/activity", {{"event_name", "started"}}).json["activity"].Text(),
              "started");

    for (const char* path : {"/v1/register/17/android", "/v1/unregister/17/android"}) {
        // Unregistering needs the token just as registering does.
        EXPECT_EQ(Post(path, {{"token", "wrong"}, {"u", "me"}, {"d", "desk"}}).status, 401U);
        EXPECT_EQ(
            Post(path,
                 {{"token", deployment.plugins.PushNotificationClientToken}, {"u", "me"}, {"d", "desk"}})
                .json["status"]
                .Text(),
            "ok");
    }
}

class ServedHelpDesk : public ServedRemote {
protected:
    // Hides the Ask of the base fixture, which sends game requests on the socket; in these tests
    // the name means a call to the help desk. The body is taken by value because the app's keys
    // and the requester are added to it.
    Json Ask(const std::string& path, const char* requester, Json::Object body = {}) {
        const Deployment::Keys& keys = server.ClientDeployment().keys;
        body.insert(
            body.end(),
            {{"app_id", keys.helpDeskAppId}, {"client_id", keys.helpDeskClientId}, {"requester", requester}});
        return Post("/helpdesk/api/" + path, body).json;
    }

    std::vector<Json> Requests(const char* requester) {
        return Ask("requests", requester)["requests"].Items();
    }

    // Read from the rules file, so the tests follow the configured time instead of repeating it.
    const uint32_t wait = Rules::Load("config/server/rules.yaml").helpAnswerSeconds;
};

TEST_F(ServedHelpDesk, AQuestionIsAnsweredToItsRequesterOnlyOnceItHasWaited) {
    EXPECT_FALSE(Ask("articles", "me", {{"language", "th"}})["articles"].Items().empty());
    Ask("requests/create", "me", {{"text", "Help"}, {"language", "en"}});
    // A requester sees only their own questions.
    EXPECT_TRUE(Requests("you").empty());

    // Nothing has come yet, so there is nothing to read.
    ASSERT_GT(wait, 1U);
    // One second short of the answer: with a wait of 60 the question is 59 seconds old here, and
    // 60 after the next step.
    now += wait - 1;
    const Json waiting = Requests("me").at(0);
    EXPECT_EQ(waiting["new_comments"].Integer(), 0);
    EXPECT_EQ(waiting["comments"].Items().size(), 1U);
    // Reading now must not count for the answer still to come, which is expected as new below.
    Ask("requests/read", "me", {{"id", waiting["id"]}});

    now += 1;
    const Json answered = Requests("me").at(0);
    EXPECT_EQ(answered["new_comments"].Integer(), 1);
    ASSERT_EQ(answered["comments"].Items().size(), 2U);
    EXPECT_EQ(answered["comments"].Items()[1]["from_staff"].Bool(), true);
    // Another requester marks the question as read, which must change nothing for the one who
    // asked it.
    Ask("requests/read", "you", {{"id", answered["id"]}});
    EXPECT_EQ(Requests("me").at(0)["new_comments"].Integer(), 1);
    Ask("requests/read", "me", {{"id", answered["id"]}});
    EXPECT_EQ(Requests("me").at(0)["new_comments"].Integer(), 0);
}

TEST_F(ServedHelpDesk, EachQuestionIsAnsweredInTheLanguageItWasAskedIn) {
    // German, which has no answer of its own, and a question without a language both get the
    // English one.
    const std::vector<std::pair<Json::Object, const char*>> asked{
        {{{"language", "th"}}, "ขอบคุณ"},
        {{{"language", "ja"}}, "ありがとう"},
        {{{"language", "en"}}, "Thank you"},
        {{{"language", "de"}}, "Thank you"},
        {{}, "Thank you"},
    };
    for (const auto& [language, _] : asked) {
        Json::Object body = language;
        body.push_back({"text", "Why?"});
        Ask("requests/create", "me", body);
    }
    now += wait;
    const std::vector<Json> requests = Requests("me");
    ASSERT_EQ(requests.size(), asked.size());
    for (size_t i = 0; i < asked.size(); ++i) {
        const std::string answer =
            requests[asked.size() - 1 - i]["comments"].Items().at(1)["text"].Text().value();
        EXPECT_THAT(answer, HasSubstr(asked[i].second)) << i;
        EXPECT_THAT(answer, Not(HasSubstr("\n"))) << i;
    }
}

TEST_F(ServedHelpDesk, TheArticleOnCodesNamesTheOutboxOnThisComputerInEachLanguage) {
    // The article must show the full path, as a player cannot tell which folder a relative one
    // starts from.
    const std::string outbox = std::filesystem::absolute(folder / "outbox.txt").string();
    for (const char* language : {"en", "th", "ja"}) {
        const std::vector<Json> articles =
            Ask("articles", "me", {{"language", language}})["articles"].Items();
        const auto naming = std::ranges::count_if(articles, [&](const Json& article) {
            return article["body"].Text()->find(outbox) != std::string::npos;
        });
        // Exactly one article in each language may name the file.
        EXPECT_EQ(naming, 1) << language;
    }

    // A server that keeps no files has no outbox to name.
    LocalServer keepsNothing{{.contentFolder = std::filesystem::path(test::BundledFolder()).parent_path(),
                              .deployment = Deployment::Load("config/deployment.yaml"),
                              .seed = 1}};
    // This server has its own deployment, and the fixture's Ask would reach the other server, so
    // the request is built by hand with these keys.
    const Deployment::Keys& keys = keepsNothing.ClientDeployment().keys;
    const Json listed = Fetch(keepsNothing.Origin(), "/helpdesk/api/articles",
                              Json(Json::Object{{"app_id", keys.helpDeskAppId},
                                                {"client_id", keys.helpDeskClientId},
                                                {"requester", "me"},
                                                {"language", "en"}})
                                  .Dump())
                            .json;
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(listed["articles"].Items().empty());
    for (const Json& article : listed["articles"].Items()) {
        EXPECT_THAT(article["body"].Text().value(), Not(HasSubstr("outbox")));
    }
}

}  // namespace
}  // namespace qf::server
