/*
 * Fetches a board's layout, then its pictures, and builds the board as scene nodes once the last
 * picture is settled. Setup follows a pointer file to a base address and reads the layout there,
 * which also collects the picture files to load. A Show that comes earlier waits as a flag, which
 * the end of setup picks up. Each showing takes its pictures from the disk cache or the web,
 * counts the answers and hands the board to the callback. One shared state object holds it all,
 * with a showing number that tells current answers from late ones.
 */
#include "notices/notice_manager.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/base/data_tree.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/scene/template.h"
#include "notices/control_slider.h"
#include "services/device/open_url.h"
#include "services/web/web_loader.h"

namespace qf::Vusk::Notice {
namespace {

constexpr const char* TEMPLATE = "Prefabs/Notice/Notice";
// The dot getters look their pictures up under these exact names, so a layout has to use the same
// file names for its dots.
constexpr const char* DOT_SELECTED = "dot_selected.png";
constexpr const char* DOT_BG = "dot_bg.png";
constexpr int SORTING_ORDER = 1000;

using NoticeData = NoticeManager::NoticeData;
using NoticePage = NoticeManager::NoticePage;
using NoticeImage = NoticeManager::NoticeImage;

// Both corners are fractions of the parent, with 0, 0 at its bottom left and 1, 1 at its top
// right.
struct Anchor {
    const char* name;
    Vec2 min;
    Vec2 max;
};

// Equal corners pin a picture to one point; "stretch" spans the parent from corner to corner.
// Names are matched exactly, and a name without a row here makes the layout unreadable.
constexpr Anchor ANCHOR[]{
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}},  {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},           {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},        {"top-center", {0.5F, 1}, {0.5F, 1}},
    {"bottom-center", {0.5F, 0}, {0.5F, 0}}, {"middle-left", {0, 0.5F}, {0, 0.5F}},
    {"middle-right", {1, 0.5F}, {1, 0.5F}},  {"stretch", {0, 0}, {1, 1}},
};

/// What the manager keeps for the whole run.
struct State {
    // Set when setup ends, with a layout or with a recorded error. A layout that cannot be read
    // leaves it false, so Setup may then be called again.
    bool isSetupReady = false;
    // False while a showing waits for its pictures; GetPage gives nothing during that time.
    bool isLoadReady = false;
    // Set by the first Show and left set, so that a setup ending later knows that somebody waits
    // for a board.
    bool show = false;
    // Joined to file names with a "/", both for the layout and for the pictures.
    std::string basePath;
    /// The reader's language code; empty for the board's own pictures only.
    std::string language;
    /// Pictures that the board has in no copy of their own for a language, so as not to ask again.
    std::set<std::string> missing;
    // Outlives the single showing: a new one loads the pictures again but reuses this layout.
    std::optional<NoticeData> data;
    NoticeManager::OnComplete onComplete;
    /// File names in the order met.
    std::vector<std::string> images;
    // By file name as written in the layout, whichever language copy was used. A null sprite
    // stands for a picture that could not be had.
    std::map<std::string, Ref<Sprite>> imageSprite;
    // Answers counted in the current showing, failures included; the board is built when this
    // reaches the number of images.
    std::size_t delivered = 0;
    // Once set, each showing reports this text instead of loading anything.
    std::optional<std::string> error;
    Action onReady;
    /// Counts showings, so that a late picture of an older one is not taken for this one.
    int showing = 0;
};

State& S() {
    return RunState<State>();
}

// A key that is absent or null counts as 0, so a layout may leave out an offset or a size.
float Number(const DataTree& map, std::string_view key) {
    const DataTree* value = map.Find(key);
    return value == nullptr || value->IsNull() ? 0 : value->AsFloat();
}

// Collects each file once, however many pages use it, so that it is loaded once per showing. An
// empty name throws, which fails the whole layout.
void Remember(const std::string& image) {
    if (image.empty()) {
        throw std::runtime_error("an image without a file name");
    }
    if (std::ranges::find(S().images, image) == S().images.end()) {
        S().images.push_back(image);
    }
}

// Reads one placed picture and, through Remember, puts its file on the loading list. Without an
// "anchor" it is centred.
NoticeImage ReadImage(const DataTree& placement) {
    NoticeImage image;
    const DataTree* anchorName = placement.Find("anchor");
    const std::string name = anchorName == nullptr ? "center" : anchorName->AsString();
    const auto anchor = std::ranges::find_if(ANCHOR, [&](const Anchor& entry) { return entry.name == name; });
    if (anchor == std::end(ANCHOR)) {
        placement.Reject(fmt::format("there is no anchor \"{}\"", name));
    }
    image.anchor_min = anchor->min;
    image.anchor_max = anchor->max;
    // The four numbers share one vector: x and y are the offset from the anchor, z and w the width
    // and height that SizeOf takes out again.
    image.size = {Number(placement, "x"), Number(placement, "y"), Number(placement, "width"),
                  Number(placement, "height")};
    const DataTree* file = placement.Find("image");
    image.image = file == nullptr ? "" : file->AsString();
    Remember(image.image);
    return image;
}

// For entries that give a file name and no placement. The anchors keep their default, the middle
// of the page, and the offset is 0.
NoticeImage OnlyFile(const DataTree& file, Vec2 size) {
    NoticeImage image{.size = {0, 0, size.x, size.y}, .image = file.AsString()};
    Remember(image.image);
    return image;
}

// Turns a list of small maps into a page. An entry may carry a name beside its picture or button,
// but only the first kind found in the order tested below is read from it; if several entries have
// a name, the last one stays.
NoticePage ReadPage(const DataTree& list, Vec2 pageSize) {
    NoticePage page;
    for (const DataTree& item : list.Items()) {
        if (const DataTree* name = item.Find("name")) {
            page.name = name->AsString();
        }
        if (const DataTree* image = item.Find("image")) {
            page.images.push_back(ReadImage(*image));
        } else if (const DataTree* background = item.Find("background")) {
            // A background covers the page exactly: with a page of 800 by 600 its size becomes 0,
            // 0, 800, 600.
            page.images.push_back(OnlyFile(*background, pageSize));
        } else if (const DataTree* dot = item.Find("dot_selected")) {
            // Dots get no size of their own. Listing them here gets their files loaded, so that
            // the dot getters can hand the sprites out.
            page.images.push_back(OnlyFile(*dot, {}));
        } else if (const DataTree* bg = item.Find("dot_bg")) {
            page.images.push_back(OnlyFile(*bg, {}));
        } else if (const DataTree* button = item.Find("button")) {
            NoticeManager::NoticeButton read{.image = ReadImage(*button)};
            if (const DataTree* actions = button->Find("action")) {
                for (const DataTree& action : actions->Items()) {
                    // An action is either the plain word "close" or a map with "open_url"; other
                    // entries are passed over without an error.
                    if (action.IsScalar() && action.AsString() == "close") {
                        read.action.push_back({"close", {}});
                    } else if (const DataTree* url = action.IsMap() ? action.Find("open_url") : nullptr) {
                        read.action.push_back({"open_url", {url->AsString()}});
                    }
                }
            }
            page.buttons.push_back(std::move(read));
        }
    }
    return page;
}

/// A stable 32-bit hash, so that the cache outlives the run.
uint32_t Hash(std::string_view text) {
    // This is 32-bit FNV-1a, whose unsigned product wraps by design. The text "a" gives
    // 3826002220, hence the cache name "3826002220.png". Changing the constants or the order of
    // the two operations would orphan the pictures already kept on disk.
    uint32_t hash = 2166136261U;
    // Reading the bytes as unsigned keeps those above 127 from being sign-extended, which would
    // make the hash depend on the platform's char.
    for (const unsigned char letter : text) {
        hash = (hash ^ letter) * 16777619U;
    }
    return hash;
}

// The name comes from the full address, so a new base address or another language gets a file of
// its own and an older picture is not mistaken for it.
std::filesystem::path CacheFile(const std::string& url) {
    return Folders::Cache() / "notices" / NoticeManager::CacheName(url);
}

Vec2 SizeOf(const Vec4& size) {
    return {size.z, size.w};
}

// With the pivot in the middle, x and y say where the picture's centre lies relative to its
// anchor, not its corner.
void Place(Node& node, const NoticeImage& image) {
    node.SetAnchors(image.anchor_min, image.anchor_max);
    node.SetPivot({0.5F, 0.5F});
    node.SetAnchoredPosition({image.size.x, image.size.y});
    node.SetSizeDelta(SizeOf(image.size));
}

Handle<Image> AddPicture(Node& node, const std::string& file) {
    const Handle<Image> picture = node.AddComponent<Image>();
    const auto found = S().imageSprite.find(file);
    if (found != S().imageSprite.end() && found->second) {
        picture->sprite = found->second;
    } else {
        // Without a sprite the image is made fully transparent, as it would otherwise have nothing
        // but its plain colour to show. The node keeps its place and size.
        picture->color = Color(1, 1, 1, 0);
    }
    return picture;
}

// Expects a page that was built inactive. The scale is set to 0 before the tween starts, so the
// page grows from nothing to full size.
void Open(const Handle<Node>& page) {
    page->SetActive(true);
    page->SetLocalScale(Vec3(0));
    Tweens::ScaleTo(page, Vec3(1), NoticeManager::OPEN_SECONDS);
}

/// In the slider the whole board goes; in the default style the next page comes.
void CloseFrom(const Handle<Node>& page, bool isSlider) {
    if (isSlider) {
        // The page may sit at any depth of the slider, so the board is found by going up to its
        // canvas.
        if (const Handle<Canvas> canvas = page->GetComponentInParent<Canvas>()) {
            canvas->GetNode().Destroy();
        }
        return;
    }
    const Handle<Node> parent = page->Parent();
    if (!parent) {
        page->Destroy();
        return;
    }
    int number = -1;
    try {
        // Pages of the default style are named by their index: closing "0" looks for "1". For a
        // name without a number the -1 stays, and -1 + 1 leads to "0".
        number = std::stoi(page->name);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A page whose name is no number is followed by the page named "0".
    }
    if (const Handle<Node> next = parent->Find(std::to_string(number + 1))) {
        Open(next);
        page->Destroy();
    } else {
        // After the last page the whole board goes, which also sets off the watcher on its root.
        parent->Destroy();
    }
}

// Builds a page for either style and leaves it inactive; the caller decides when it appears.
// isSlider matters only for what a "close" button takes away.
Handle<Node> CreateNoticePage(bool isSlider, const std::string& name, Vec2 pageSize, const NoticePage& record,
                              const Handle<Node>& parent) {
    const Handle<Node> page = Node::Create(name, parent);
    page->SetActive(false);
    page->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    page->SetAnchoredPosition({0, 0});
    page->SetSizeDelta(pageSize);
    for (std::size_t index = 0; index < record.images.size(); ++index) {
        const NoticeImage& image = record.images[index];
        const Handle<Node> child = Node::Create(fmt::format("image{}", index), page);
        Place(*child, image);
        // Plain pictures let touches through, so that one lying over a button does not block it.
        // Button pictures below keep theirs.
        AddPicture(*child, image.image)->catchesTouches = false;
    }
    for (std::size_t index = 0; index < record.buttons.size(); ++index) {
        const NoticeManager::NoticeButton& button = record.buttons[index];
        const Handle<Node> child = Node::Create(fmt::format("button{}", index), page);
        Place(*child, button.image);
        AddPicture(*child, button.image.image);
        const Handle<Button> clickable = child->AddComponent<Button>();
        // Each action becomes a click listener of its own, added in layout order, so one button
        // can both open an address and close the page.
        for (const NoticeManager::NoticeAction& action : button.action) {
            if (action.action_type == "open_url") {
                // The address is copied into the listener, since the layout record is not tied to
                // the life of the node.
                clickable->OnClick().Add(
                    child, [url = action.action_args.at(0)] { OpenUrlExtension::OpenUrl(url); });
            } else if (action.action_type == "close") {
                clickable->OnClick().Add(child, [page, isSlider] { CloseFrom(page, isSlider); });
            }
        }
    }
    return page;
}

/// Frees the pictures of a board in the default style when it goes.
class NoticeCloseWatcher : public Component {
protected:
    void OnDestroyed() override { S().imageSprite.clear(); }
};

// Builds all pages at once and opens only the first; CloseFrom brings up the others one by one.
Handle<Node> BuildDefault(const NoticeData& data) {
    const Handle<Node> root = Node::Create(NoticeManager::ROOT_NAME);
    root->SetAnchors({0, 0}, {1, 1});
    const Handle<Canvas> canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    const Handle<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = data.screen_size;
    scaler->mode = CanvasScaler::Mode::MatchHeight;
    root->AddComponent<Graphic>();
    // Only this style gets the watcher. Its pages are complete by now, whereas a slider asks for
    // pages and dots later and still needs the sprites.
    root->AddComponent<NoticeCloseWatcher>();
    for (std::size_t index = 0; index < data.page.size(); ++index) {
        // The index replaces the name given in the layout, because CloseFrom counts on it to find
        // the next page.
        CreateNoticePage(false, std::to_string(index), data.page_size, data.page[index], root);
    }
    if (root->ChildCount() > 0) {
        Open(root->Child(0));
    }
    return root;
}

// Fills in a ready template instead of building the tree. The content pages are not made here but
// one at a time through GetPage. The template has to hold the nodes named below.
Handle<Node> BuildSlider(const NoticeData& data) {
    const Handle<Node> root = Instantiate(TEMPLATE);
    root->name = NoticeManager::ROOT_NAME;
    if (const Handle<CanvasScaler> scaler = root->GetComponent<CanvasScaler>()) {
        scaler->referenceResolution = data.screen_size;
    }
    root->Find("Root")->SetSizeDelta(data.screen_size);
    root->Find("Root/Window/Content/View")->SetSizeDelta(data.page_size);
    if (data.window) {
        const Handle<Node> window = CreateNoticePage(true, data.window->name, data.page_size, *data.window,
                                                     root->Find("Root/Window"));
        // The window frame shows from the start, so it is switched on here without the opening
        // tween of its own.
        window->SetActive(true);
    }
    Open(root->Child(0));
    return root;
}

void BuildAndReport() {
    State& state = S();
    // Set before building, so that GetPage already works for code that runs during the build or in
    // the callback.
    state.isLoadReady = true;
    if (!state.data) {
        return;
    }
    const Handle<Node> board =
        state.data->style == "slider" ? BuildSlider(*state.data) : BuildDefault(*state.data);
    CallIfSet(state.onComplete, std::string(), board);
}

// Takes one answer, good or failed, and builds the board on the last one. With three files the
// third call builds, in whatever order they arrive.
void Deliver(int showing, const std::string& file, Ref<Sprite> sprite) {
    State& state = S();
    // An answer to an older showing must not be counted, or the board would be built before its
    // own pictures are there.
    if (showing != state.showing) {
        return;
    }
    state.imageSprite[file] = std::move(sprite);
    if (++state.delivered == state.images.size()) {
        BuildAndReport();
    }
}

/// The places to ask for a picture, best first: the copy drawn in the reader's language, then the
/// board's own, which a notice without that language falls back to.
std::vector<std::string> Sources(const std::string& file) {
    const std::string& language = S().language;
    std::vector<std::string> urls;
    // The key has the form "th/a.png", the same that LoadImage records after a 404.
    if (!language.empty() && !S().missing.contains(language + "/" + file)) {
        urls.push_back(S().basePath + "/" + language + "/" + file);
    }
    urls.push_back(S().basePath + "/" + file);
    return urls;
}

/// A picture that cannot be had is left out of the board, rather than holding the showing up.
void LoadImage(int showing, const std::string& file, std::vector<std::string> urls) {
    // Handles one address at a time. A cached copy is delivered at once, within this call; one
    // that cannot be decoded falls through to the download, which writes it anew.
    const std::string url = urls.front();
    const std::filesystem::path cached = CacheFile(url);
    if (const std::optional<std::string> bytes = Files::Read(cached)) {
        try {
            Deliver(showing, file, Sprite::Of(Texture::Decode(*bytes)));
            return;
        } catch (const std::exception& error) {
            Log::Warning("Notice: the cached picture {} cannot be read: {}", file, error.what());
        }
    }
    Http::Send(HttpRequest::Get(url), Owner::Forever(),
               [showing, file, cached, urls = std::move(urls)](const HttpResponse& response) mutable {
                   Ref<Texture> texture;
                   if (response.Succeeded() && !response.body.empty()) {
                       try {
                           texture = Texture::Decode(response.body);
                       } catch (const std::exception& error) {
                           Log::Warning("Notice: {} is no picture: {}", file, error.what());
                       }
                   }
                   if (!texture && urls.size() > 1) {
                       // Only a 404 says that the copy does not exist. After other failures the
                       // language copy is asked for again in the next showing.
                       if (response.status == 404) {
                           S().missing.insert(S().language + "/" + file);
                       }
                       // Dropping the failed address shortens the list with every retry, so the
                       // recursion ends at the board's own picture.
                       urls.erase(urls.begin());
                       LoadImage(showing, file, std::move(urls));
                       return;
                   }
                   if (texture) {
                       try {
                           // Stored as PNG whatever format was served, to match the cache name. If
                           // writing fails, the picture is still shown and merely downloaded again
                           // next time.
                           Files::WriteAtomically(cached, texture->EncodePng());
                       } catch (const std::exception& error) {
                           Log::Warning("Notice: the picture {} cannot be kept: {}", file, error.what());
                       }
                   }
                   Deliver(showing, file, texture ? Sprite::Of(texture) : nullptr);
               });
}

// Starts a showing from a clean count. The number is raised before any loading, so answers still
// under way for an earlier showing no longer match.
void RunShow() {
    State& state = S();
    if (state.error) {
        CallIfSet(state.onComplete, *state.error, Handle<Node>());
        return;
    }
    state.isLoadReady = false;
    state.imageSprite.clear();
    state.delivered = 0;
    const int showing = ++state.showing;
    // With no files there would be no Deliver call to trigger the build, so it happens here.
    if (state.images.empty()) {
        BuildAndReport();
        return;
    }
    // Loops over a copy, because cached pictures are delivered inside the loop and the last one
    // runs the caller's callback, which may change the state.
    for (const std::string& file : std::vector(state.images)) {
        LoadImage(showing, file, Sources(file));
    }
}

void FinishSetup() {
    State& state = S();
    state.isSetupReady = true;
    // The callback is taken out before it runs, so it is called once at most.
    CallIfSet(std::exchange(state.onReady, {}));
    if (state.show) {
        RunShow();
    }
}

void LoadLayout() {
    const std::string url = S().basePath + "/config.yaml";
    WebLoader::LoadURLDynamic(url,
                              {{Owner::Forever(),
                                [](const HttpResponse& response) {
                                    try {
                                        // Parse adds to the list of files and does not empty it,
                                        // so leftovers of an earlier reading have to go first.
                                        S().images.clear();
                                        S().data = NoticeManager::Parse(response.body);
                                    } catch (const std::exception& error) {
                                        S().images.clear();
                                        Log::Error("{}\n config data : \n{}", error.what(), response.body);
                                        return;
                                    }
                                    FinishSetup();
                                }}},
                              WebLoader::Flag::IMMEDIATELY);
}

}  // namespace

// Besides returning the layout, this adds each picture file it meets to the shared loading list.
NoticeManager::NoticeData NoticeManager::Parse(std::string_view yaml) {
    const DataTree root = DataTree::Parse(yaml);
    NoticeData data;
    if (!root.IsMap()) {
        root.Reject("the layout is no map");
    }
    if (const DataTree* style = root.Find("style")) {
        data.style = style->AsString();
    }
    data.screen_size = {Number(root, "screen_width"), Number(root, "screen_height")};
    // The page size has to be known before the window and the pages are read, since their
    // backgrounds take it over.
    data.page_size = {Number(root, "page_width"), Number(root, "page_height")};
    if (const DataTree* window = root.Find("window"); window != nullptr && !window->IsNull()) {
        data.window = ReadPage(*window, data.page_size);
    }
    if (const DataTree* content = root.Find("content")) {
        for (const DataTree& item : content->Items()) {
            data.page.push_back(ReadPage(item.At("page"), data.page_size));
        }
    }
    return data;
}

void NoticeManager::Setup(const std::string& sourcePath, Action onReady) {
    State& state = S();
    if (state.isSetupReady) {
        return;
    }
    state.onReady = std::move(onReady);
    const auto onPointer = [](const HttpResponse& response) {
        const std::string base = Json::Parse(response.body)["android"].Text().value_or("");
        if (base.empty()) {
            Log::Warning("Notice: Error!! current platform not found => {}",
                         response.body.empty() ? "[IsNullOrEmpty]" : response.body);
            // An error ends setup too: onReady still runs, and a waiting Show is told the error.
            S().error = ERROR_PLATFORM;
            FinishSetup();
            return;
        }
        Log::Info("Notice: get version: {}", base);
        S().basePath = base;
        LoadLayout();
    };
    const auto onFailed = [](const HttpResponse&) {
        S().error = ERROR_LOAD;
        FinishSetup();
    };
    WebLoader::LoadURLDynamic(sourcePath, {{Owner::Forever(), onPointer}},
                              WebLoader::Actions{{Owner::Forever(), onFailed}}, WebLoader::Flag::IMMEDIATELY);
}

// Only the latest callback is kept. A Show during a running one starts afresh, and the earlier
// caller hears nothing more.
void NoticeManager::Show(OnComplete onComplete) {
    State& state = S();
    state.onComplete = std::move(onComplete);
    state.show = true;
    if (state.isSetupReady) {
        RunShow();
    }
}

bool NoticeManager::IsReady() {
    return S().isSetupReady;
}

// The pointer leads into the shared state, so it should not be held across a Reset.
const NoticeManager::NoticeData* NoticeManager::Data() {
    return S().data ? &*S().data : nullptr;
}

Handle<Node> NoticeManager::GetPage(int index) {
    const State& state = S();
    if (!state.data || !state.isLoadReady || index < 0 ||
        index >= static_cast<int>(state.data->page.size())) {
        return {};
    }
    const NoticePage& page = state.data->page[index];
    // The page has no parent yet: the caller places it below the slider's canvas, which its
    // "close" button looks for, and activates it.
    return CreateNoticePage(true, page.name, state.data->page_size, page, {});
}

Ref<Sprite> NoticeManager::GetDotSelectedImage() {
    const auto found = S().imageSprite.find(DOT_SELECTED);
    return found == S().imageSprite.end() ? nullptr : found->second;
}

Ref<Sprite> NoticeManager::GetDotBgImage() {
    const auto found = S().imageSprite.find(DOT_BG);
    return found == S().imageSprite.end() ? nullptr : found->second;
}

std::string NoticeManager::CacheName(const std::string& url) {
    return std::to_string(Hash(url)) + ".png";
}

void NoticeManager::SetLanguage(std::string code) {
    S().language = std::move(code);
}

// Also forgets which language copies were missing, so they are asked for again. Pictures cached on
// disk stay.
void NoticeManager::Reset() {
    S() = State{};
}

}  // namespace qf::Vusk::Notice
