#include "server/remote/remote.h"

namespace qf::server {

void AddPublisherRoutes(Routes& routes, const Realm& realm, const std::string& origin) {
    routes.GetBelow("/qen/news/", [origin](const WebRequest& request) -> WebReply {
        if (request.path != "news_rel.json" && request.path != "news_beta.json") {
            return {.status = HttpStatus::NotFound};
        }
        return WebReply::Of(Json::Object{{"android", origin + "/qen/news/board"}});
    });
    routes.GetBelow("/qen/news/board/", [board = realm.options.contentFolder /
                                                 "bundled/news"](const WebRequest& request) {
        WebReply file = WebReply::FileBelow(board, request.path);
        // The client asks again and again for a layout that is missing, so no news is an empty board.
        const bool noNews = request.path == "config.yaml" && file.status == HttpStatus::NotFound;
        return noNews ? WebReply{.body = "content: []\n"} : file;
    });
    for (const std::string page : {"privacy-policy", "terms-of-service"}) {
        routes.GetBelow("/legal/" + page + "/", [&realm, page](const WebRequest&) {
            return WebReply::FileBelow(realm.options.rulesFolder, page + ".html", "text/html; charset=utf-8");
        });
    }
}

}  // namespace qf::server
