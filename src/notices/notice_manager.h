/// The maker's notice board: a pointer file names the board, whose layout and pictures lie on a web
/// server. The board is read once a run, and built anew for each showing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace qf::Vusk::Notice {

class NoticeManager {
public:
    struct NoticeAction {
        std::string action_type;
        std::vector<std::string> action_args;
    };

    struct NoticeImage {
        Vec2 anchor_min{0.5F};
        Vec2 anchor_max{0.5F};
        /// x, y, width, height.
        Vec4 size{};
        std::string image;
    };

    struct NoticeButton {
        NoticeImage image;
        std::vector<NoticeAction> action;
    };

    struct NoticePage {
        std::string name;
        std::vector<NoticeImage> images;
        std::vector<NoticeButton> buttons;
    };

    struct NoticeData {
        std::string style = "default";
        Vec2 screen_size{};
        Vec2 page_size{};
        std::optional<NoticePage> window;
        std::vector<NoticePage> page;
    };

    /// The error text, empty on success, and the board.
    using OnComplete = std::function<void(const std::string& error, const Handle<Node>& board)>;

    static constexpr const char* ERROR_PLATFORM = "platform_not_found";
    static constexpr const char* ERROR_LOAD = "load_data_failed";
    static constexpr const char* ROOT_NAME = "UINotice";
    static constexpr float OPEN_SECONDS = 0.5F;

    /// Reads a layout; throws std::runtime_error with what cannot be read.
    static NoticeData Parse(std::string_view yaml);

    /// Does nothing once the board is read, or an error is recorded.
    static void Setup(const std::string& sourcePath, Action onReady);
    static void Show(OnComplete onComplete);
    /// The language whose copies of the pictures the next showings ask for first, such as "th".
    static void SetLanguage(std::string code);

    static bool IsReady();
    static const NoticeData* Data();
    /// A new, inactive page built with the pictures of the current showing; empty without them.
    static Handle<Node> GetPage(int index);
    static Ref<Sprite> GetDotSelectedImage();
    static Ref<Sprite> GetDotBgImage();

    /// Where a picture is kept between runs.
    static std::string CacheName(const std::string& url);

    /// Forgets everything, for a new run.
    static void Reset();
};

}  // namespace qf::Vusk::Notice
