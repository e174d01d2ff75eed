/*
 * Plays a tutorial one step at a time and keeps its talks off what they speak of. RunTutorial
 * clears the last step, reports its activity once per user and then sends the step one of two
 * ways: messages queue up in the NovelRunner that runners share, other steps go to the tutorial
 * controller. That controller can ask back for a talk through RunNovel, which loads up to three
 * screens, waits for them and feeds a NovelController a short script. CleanupNovel ends such a
 * talk at any stage, and its generation count turns away screens that load too late. LateUpdate
 * measures the subjects of the current messages on the screen and hands them to the clearances.
 */
#include "tutorial/runner/tutorial_runner.h"

#include <limits>

#include "core/state/analytics.h"
#include "core/state/services.h"
#include "engine/base/dispatcher.h"
#include "engine/base/run_state.h"
#include "engine/canvas/canvas.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "house/furniture_object.h"
#include "story/room_command.h"
#include "tutorial/controller/tutorial_controller.h"
#include "tutorial/lobby/lobby_action_table.h"
#include "tutorial/lobby/tutorial_controller_scene_lobby.h"
#include "tutorial/overlay/tutorial_ui_controller.h"
#include "tutorial/steps/internal_helper.h"

namespace qf {

QF_COMPONENT(TutorialRunner);

namespace {

// Both the name given to a new story layer and the one by which CreateNovelRunner finds the layer
// it replaces, so the two uses must agree.
constexpr auto NOVEL_RUNNER_NAME = "NovelRunner";
// This and the next two are indices into partReady, and tell the load callback which handle to
// fill.
constexpr std::size_t BACKGROUND = 0;
constexpr std::size_t SPEAKER = 1;
constexpr std::size_t TEXT = 2;

// Kept through RunState rather than in a runner, so a runner that made no story layer can still
// queue messages in one made by another.
struct SharedStory {
    Handle<NovelRunner> runner;
};

// RunTutorial, PlayMessage and LessonWaiting all decide by this test, so a step counts as a
// message in all three or in none.
bool IsMessage(const Database::TutorialAction& action) {
    return action.Type == "message";
}

/// The speaker's picture and the message box of a story screen give way to what its talk speaks of.
void KeepClear(TalkClearance& clearance, const TalkSpace& space, const Handle<UINovelCharacter>& speaker,
               const Handle<UINovel>& text) {
    // A screen that is not there is passed as null, so a talk with only a speaker or only a box
    // comes through here too.
    clearance.Keep(space, speaker ? speaker->GetNode().Find("Picture") : nullptr,
                   text ? text->GetNode().Find("Box") : nullptr);
}

}  // namespace

// Defaulted here, where the types owned by the unique_ptr members are complete, which deleting
// them requires.
TutorialRunner::TutorialRunner() = default;
TutorialRunner::~TutorialRunner() = default;

void TutorialRunner::Describe(Fields& fields) {
    fields("novelRunnerTemplate", novelRunnerTemplate);
}

void TutorialRunner::OnCreated() {
    GetNode().MakePersistent();
}

// The three clearances are independent: the shared story and the pointer dialog are handled even
// when this runner has no talk of its own on the screen.
void TutorialRunner::LateUpdate() {
    KeepStoryClear();
    if (tutorialUI) {
        tutorialUI->KeepPointerClearOf(PointerSpokenOf());
    }
    // One screen is enough to go on, since a talk may have a speaker without a box or a box
    // without a speaker.
    if (!character && !novel) {
        return;
    }
    KeepClear(talkClearance, SpokenOf(), character, novel);
}

// Only the runner that created the shared story moves its speaker and box. Without this check two
// runners would each place the same nodes, every one from its own record of how they stood.
void TutorialRunner::KeepStoryClear() {
    const Handle<NovelRunner> story = SharedNovelRunner();
    if (!story || story != ownStory) {
        return;
    }
    // With no message shown the space is empty, which still has to be passed on: that is what lets
    // the speaker and box return to where they were made to stand.
    const std::string& shown = story->ShownMessage();
    KeepClear(storyClearance, shown.empty() ? TalkSpace() : SpaceOf(shown), story->Speaker(),
              story->TextWindow());
}

// Prefers the lifted control to the subject of the message, and falls back to the message only
// when nothing is lifted.
TalkSpace TutorialRunner::SpokenOf() const {
    // The control that a talk points at is lifted above the talk; the talk stands aside from it.
    const Handle<ChangeSortingLayer> lift = tutorialUI ? tutorialUI->Layer() : nullptr;
    // While a control is lifted the message is not looked up at all. An inactive one gives an
    // empty space, so the talk then stands as made.
    if (const Handle<Node> lifted = lift ? lift->Target() : nullptr) {
        return {.spoken = lifted->IsActive() ? std::vector{ScreenBounds(*lifted)} : std::vector<Rect>()};
    }
    return SpaceOf(talkMessage);
}

// A message without a subject gives an empty space, without even the header, so its talk is not
// moved.
TalkSpace TutorialRunner::SpaceOf(const std::string& message) const {
    const TalkSubject* subject = LobbyTalkSubject(message);
    if (subject == nullptr) {
        return {};
    }
    return {.spoken = SubjectOf(message),
            .aside = AsideOnScreen(*subject),
            .line = param.database != nullptr ? param.database->GetText(message) : std::string()};
}

namespace {

/// The screen rectangle round a box of the scene, as the main camera sees it.
Rect OnScreen(const Camera& camera, const Bounds& bounds) {
    // The limits start inverted so that the first corner replaces both. Corners seen at (100, 50)
    // and (300, 200) give a rectangle at (100, 50) of size (200, 150).
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : bounds.Corners()) {
        const Vec3 pixel = camera.WorldToScreenPoint(corner);
        low = glm::min(low, Vec2(pixel.x, pixel.y));
        high = glm::max(high, Vec2(pixel.x, pixel.y));
    }
    return {low, high - low};
}

// The walk begins at the node itself, so a renderer sitting directly on the named node counts as
// well as one deeper down.
bool Below(const Node& node, std::string_view name) {
    for (const Node* up = &node; up != nullptr; up = up->Parent().Get()) {
        if (up->name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Gives one rectangle per piece, not one round them all, so the space between two pieces stays
// free for the talk. Without a main camera or furniture data the list is empty.
std::vector<Rect> TutorialRunner::FurnitureOnScreen(const FurnitureData* furniture) {
    std::vector<Rect> pieces;
    const Handle<Camera> camera = Camera::Main();
    if (!camera || furniture == nullptr) {
        return pieces;
    }
    for (const Handle<FurnitureProperty>& piece : World::Current().FindComponents<FurnitureProperty>()) {
        // A piece with a negative id is left out even when its furniture matches.
        if (piece->GetFurnitureId() != furniture->Id || piece->id < 0) {
            continue;
        }
        const Bounds bounds = WorldBoundsOf(piece->GetNode());
        if (!bounds.IsEmpty()) {
            pieces.push_back(OnScreen(*camera, bounds));
        }
    }
    return pieces;
}

// Joins all running renderers below the name into one box in the world before projecting it, so a
// model of many meshes yields a single rectangle. Nothing found gives no rectangle, not an empty
// one.
std::optional<Rect> TutorialRunner::ModelOnScreen(std::string_view name) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    Bounds bounds;
    for (const Handle<MeshRenderer>& renderer : World::Current().FindComponents<MeshRenderer>()) {
        if (renderer->IsRunning() && Below(renderer->GetNode(), name)) {
            // The bounds are in world space already, hence the identity matrix.
            bounds.Include(renderer->WorldBounds(), Mat4(1));
        }
    }
    return bounds.IsEmpty() ? std::nullopt : std::optional(OnScreen(*camera, bounds));
}

// The header is added only for a message that has a subject. The order does not set one rectangle
// above another; it only puts the subject's own first.
std::vector<Rect> TutorialRunner::SubjectOf(const std::string& message) const {
    const TalkSubject* subject = LobbyTalkSubject(message);
    if (subject == nullptr) {
        return {};
    }
    std::vector<Rect> rects = SubjectOnScreen(*subject, param.database);
    std::ranges::copy(HeaderOnScreen(), std::back_inserter(rects));
    return rects;
}

std::vector<Rect> TutorialRunner::PointerSpokenOf() const {
    return tutorialUI ? SubjectOf(tutorialUI->SpokenMessage()) : std::vector<Rect>();
}

// Collects rectangles from up to four sources: furniture, a model, targets and whole targets. What
// is absent or inactive adds nothing, so the result may be empty. A null database leaves out only
// the furniture.
std::vector<Rect> TutorialRunner::SubjectOnScreen(const TalkSubject& subject, const Database* database) {
    std::vector<Rect> rects;
    if (subject.furniture != 0 && database != nullptr) {
        // Every piece of it in the room: the one just placed may not be the only one.
        rects = FurnitureOnScreen(database->GetFurnitureDataByItemId(subject.furniture));
    }
    if (!subject.model.empty()) {
        if (const std::optional<Rect> model = ModelOnScreen(subject.model)) {
            rects.push_back(*model);
        }
    }
    // Looks up one target and adds at most one rectangle, round its visible parts or round the
    // node itself.
    const auto add = [&rects, &subject](const std::string& target, bool byParts) {
        // A path names the parents below the subject's own on the way to it.
        std::vector<std::string> parent = subject.parent;
        std::string_view name = target;
        // Each pass moves one leading name into the parents. With subject parents {P}, the target
        // "a/b/c" ends as name "c" under {P, a, b}. The parents are a copy, so one target's path
        // does not leak into the next.
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/')) {
            parent.emplace_back(name.substr(0, slash));
            name.remove_prefix(slash + 1);
        }
        const Handle<Node> shown = TutorialStep::InternalHelper::TryFindTarget(std::string(name), parent);
        if (!shown || !shown->IsActive()) {
            return;
        }
        if (const std::optional<Rect> rect =
                byParts ? PartsOnScreen(*shown, subject.inView) : std::optional(ScreenBounds(*shown))) {
            rects.push_back(*rect);
        }
    };
    for (const std::string& target : subject.targets) {
        add(target, subject.byParts);
    }
    // These are measured by their own bounds even where the subject asks for parts.
    for (const std::string& target : subject.whole) {
        add(target, false);
    }
    return rects;
}

// Treats each list as a subject of its own, measured by its rows and cut to its view, so the empty
// part of a short list does not push the speaker away.
std::vector<Rect> TutorialRunner::AsideOnScreen(const TalkSubject& subject) {
    std::vector<Rect> rects;
    for (const std::string& list : subject.aside) {
        const TalkSubject rows{.targets = {list}, .parent = subject.parent, .byParts = true, .inView = true};
        std::ranges::copy(SubjectOnScreen(rows, nullptr), std::back_inserter(rects));
    }
    return rects;
}

std::vector<Rect> TutorialRunner::HeaderOnScreen() {
    std::vector<Rect> rects;
    for (const TalkSubject& part : HeaderSubjects()) {
        std::ranges::copy(SubjectOnScreen(part, nullptr), std::back_inserter(rects));
    }
    return rects;
}

// Measures the children that show rather than the node's own bounds, which may be larger. Only
// direct children count. With none active or none of any size inside the view there is no
// rectangle.
std::optional<Rect> TutorialRunner::PartsOnScreen(const Node& shown, bool inView) {
    // Rows of a list count only as far as its view shows them.
    const std::optional<Rect> view =
        inView && shown.Parent() ? std::optional(ScreenBounds(*shown.Parent())) : std::nullopt;
    if (shown.Children().empty()) {
        // Something without parts is its own.
        const Rect rect = view ? ScreenBounds(shown).Intersect(*view) : ScreenBounds(shown);
        return rect.size.x > 0 && rect.size.y > 0 ? std::optional(rect) : std::nullopt;
    }
    std::optional<Rect> parts;
    for (const Handle<Node>& part : shown.Children()) {
        if (!part->IsActive()) {
            continue;
        }
        // A row scrolled wholly out of view has no area left after the cut and is skipped below;
        // otherwise it would stretch the result beyond what can be seen.
        const Rect rect = view ? ScreenBounds(*part).Intersect(*view) : ScreenBounds(*part);
        if (rect.size.x <= 0 || rect.size.y <= 0) {
            continue;
        }
        // Grows the rectangle to hold this part too. Rows at (0, 0) and (0, 60), each 100 by 40,
        // give (0, 0) with size 100 by 100, the gap between them included.
        const Vec2 low = parts ? glm::min(parts->min, rect.min) : rect.min;
        const Vec2 high = parts ? glm::max(parts->Max(), rect.Max()) : rect.Max();
        parts = Rect{low, high - low};
    }
    return parts;
}

Handle<NovelRunner> TutorialRunner::SharedNovelRunner() {
    return RunState<SharedStory>().runner;
}

void TutorialRunner::SetupTutorialRunner(Param runnerParam) {
    // Must come first: creating the story layer and the overlay both read param.
    param = std::move(runnerParam);
    tutorialController = std::make_unique<TutorialControllerSceneLobby>();
    tutorialUI = std::make_unique<TutorialUIController>();
    if (!param.dontCreateNovel) {
        CreateNovelRunner();
    }
    SetupOverlay();
    // The controller gets a bare pointer to the overlay, so tutorialUI must live as long as the
    // controller uses it. Its talks come back to this runner through OnNovelCommand.
    tutorialController->Setup({.TutorialUI = tutorialUI.get(),
                               .OnNovelCommand = Guard([this](const MessageParam& message, Action done) {
                                   RunNovel(message, std::move(done));
                               })});
    tutorialController->OnActionComplete.Add(this, [this] { CallIfSet(param.onActionComplete); });
}

// Replaces any earlier story layer, so queued messages go to the new one. The new NovelRunner
// becomes both the shared one and this runner's own, which is what KeepStoryClear compares.
void TutorialRunner::CreateNovelRunner() {
    if (const Handle<Node> old = World::Current().Find(NOVEL_RUNNER_NAME)) {
        old->Destroy();
    }
    const Handle<Node> layer = novelRunnerTemplate.Instantiate();
    layer->name = NOVEL_RUNNER_NAME;
    layer->MakePersistent();
    const Handle<NovelRunner> story = layer->GetComponentInChildren<NovelRunner>(Inactive::Include);
    // Stored even when the template holds no NovelRunner; PlayMessage then finds null and logs an
    // error instead of using the runner of the destroyed layer.
    RunState<SharedStory>().runner = story;
    ownStory = story;
    if (story) {
        story->Setup({.database = param.database,
                      .resourceLoader = param.resourceLoader,
                      .onActionComplete = param.onActionComplete});
    }
}

void TutorialRunner::SetupOverlay() {
    tutorialUI->Setup(Creator(TutorialImagePath), Creator(TutorialBlockPath), Creator(TutorialDialogPath),
                      Creator(TutorialDialogPath));
}

// Makes a function that loads a fresh element on every call and hands it to `take`. Only the
// pointer to the path is kept, so the path must outlive the function. If loading yields nothing,
// `take` is not called.
std::function<void(std::function<void(Handle<Node>)>)> TutorialRunner::Creator(const char* path) {
    return [this, path](std::function<void(Handle<Node>)> take) {
        param.resourceLoader->LoadAndNewUI(path, this, [take = std::move(take)](const Handle<Node>& element) {
            if (element) {
                CallIfSet(take, element);
                // A new element would otherwise come after the talk's screens among its siblings,
                // so these are moved to the end again.
                SetNovelObjLastSibling();
            }
        });
    };
}

// Cleans up before it looks anything up, so an unknown id or a step out of range still ends what
// was showing.
void TutorialRunner::RunTutorial(const std::string& id, uint32_t currentStep) {
    CleanupTutorial();
    const Database::Tutorial* tutorial = param.database->GetTutorialEntries().Find(id);
    if (tutorial == nullptr) {
        return;
    }
    // Recorded before the range check, so `step` may name a step that does not exist;
    // LessonWaiting checks the range again for that reason.
    step = {.Id = id, .CurrentStep = currentStep};
    if (currentStep >= tutorial->Action.size()) {
        Log::Error("tutorial {} has no step {}", id, currentStep);
        return;
    }
    Log::Info("id:{}, type:{}, step{}", id, tutorial->Action[currentStep].Type, currentStep);
    // Before the step plays: finishing it may start the next one within this call.
    CheckUserActivity(id, currentStep);
    if (IsMessage(tutorial->Action[currentStep])) {
        PlayMessage(*tutorial, currentStep);
    } else if (tutorialController) {
        tutorialController->SetAction(tutorial->Action[currentStep]);
    }
}

// True only while the sequencer runs a known step that is neither a message nor of a type with the
// stage condition prefix.
bool TutorialRunner::LessonWaiting() const {
    if (!tutorialController || !tutorialController->Sequencer().Running() || param.database == nullptr) {
        return false;
    }
    const Database::Tutorial* tutorial = param.database->GetTutorialEntries().Find(step.Id);
    if (tutorial == nullptr || step.CurrentStep >= tutorial->Action.size()) {
        return false;
    }
    const Database::TutorialAction& action = tutorial->Action[step.CurrentStep];
    return !IsMessage(action) && !action.Type.starts_with("tutorial_stage_condition_");
}

// Queues the message in the shared story and starts the story only at the last of a run of
// messages. With messages at steps 2, 3 and 4, steps 2 and 3 report completion at once, and step 4
// starts the story and reports when that calls back.
void TutorialRunner::PlayMessage(const Database::Tutorial& tutorial, uint32_t currentStep) {
    const Handle<NovelRunner> story = SharedNovelRunner();
    if (!story) {
        Log::Error("no story layer for the tutorial's messages");
        return;
    }
    const Database::TutorialAction& action = tutorial.Action[currentStep];
    story->AddNovelCommand({.message = action.Message, .character = action.Character, .bg = action.Bg});
    const std::size_t next = currentStep + 1;
    if (next < tutorial.Action.size() && IsMessage(tutorial.Action[next])) {
        // The next message joins the same story, which waits for the player only at its end.
        CallIfSet(param.onActionComplete);
    } else {
        story->StartNovel(param.onActionComplete);
    }
}

// Finds overlay elements by their node names, which must therefore match those of the loaded
// elements.
void TutorialRunner::CleanupTutorial() {
    CleanupNovel();
    for (const char* leftover : {"Block(Clone)", "DialogWithPointer(Clone)", "Image(Clone)"}) {
        if (const Handle<Node> node = World::Current().Find(leftover)) {
            node->Destroy();
        }
    }
}

// Maps a tutorial id and a step index counted from 0 to the activity reported when RunTutorial
// reaches that step. Steps not listed, such as step 14 of "start", report nothing. Changing the
// order of a tutorial's steps means moving the indices here as well.
const TutorialRunner::ActivityTable& TutorialRunner::Activities() {
    static const ActivityTable table{
        {{"start", 0}, "tutorial_begin"},
        {{"start", 13}, "tutorial_0_setup_leo"},
        {{"start", 15}, "tutorial_0_set_item_active"},
        {{"start", 16}, "tutorial_0_play_half"},
        {{"start", 20}, "tutorial_0_open_team_preset"},
        {{"beginning_1_1", 0}, "tutorial_0_back_lobby"},
        {{"beginning_1_1", 16}, "tutorial_1_use_ticket"},
        {{"beginning_1_1", 18}, "tutorial_1_first_match"},
        {{"beginning_1_1", 20}, "tutorial_1_force_play_1_1"},
        {{"beginning_1_2_1", 1}, "tutorial_1_end_match_result_1_1"},
        {{"beginning_1_2_1", 2}, "tutorial_1_back_lobby"},
        {{"tutorial_gacha", 3}, "tutorial_2_enter_gasha"},
        {{"tutorial_gacha", 4}, "tutorial_2_press_gasha"},
        {{"beginning_1_2_2", 0}, "tutorial_2_back_lobby"},
        {{"beginning_1_2_2", 1}, "tutorial_3_enter_story_mode"},
        {{"beginning_1_2_2", 2}, "tutorial_3_enter_team"},
        {{"beginning_1_2_2", 16}, "tutorial_3_lobby_manage_team"},
        {{"beginning_1_2_2", 17}, "tutorial_4_force_play_1_2"},
        {{"beginning_1_3_1", 0}, "tutorial_4_end_match_result_1_2"},
        {{"tutorial_cat_room", 3}, "tutorial_5_enter_edit_room"},
        {{"tutorial_cat_room", 10}, "tutorial_5_claim_reward"},
        {{"tutorial_cat_room", 18}, "tutorial_6_enter_add_cat"},
        {{"tutorial_cat_room", 21}, "tutorial_7_capture"},
        {{"beginning_1_3_2", 0}, "tutorial_8_enter_story_mode"},
        {{"beginning_1_3_2", 7}, "tutorial_8_popup_add_energy"},
        {{"beginning_1_5", 0}, "tutorial_9_end_match_result_1_4"},
        {{"beginning_1_5", 4}, "tutorial_10_my_cat"},
        {{"beginning_1_5", 9}, "tutorial_10_level_up"},
        {{"after_1_5", 0}, "tutorial_11_end_match_result_1_5"},
        {{"after_1_5", 3}, "tutorial_11_enter_arena"},
    };
    return table;
}

// The pointer stays valid after the call, because the table is static and never changes.
const std::string* TutorialRunner::ActivityOf(const std::string& id, uint32_t currentStep) {
    const auto found = Activities().find({id, currentStep});
    return found == Activities().end() ? nullptr : &found->second;
}

void TutorialRunner::CheckUserActivity(const std::string& id, uint32_t currentStep) const {
    const std::string* activity = ActivityOf(id, currentStep);
    if (activity == nullptr) {
        return;
    }
    // The key holds the activity, not the step. For a user id of 42, step 0 of "start" gives
    // "42_tutorial_begin", so another user on the same device is reported separately.
    const std::string key = fmt::format("{}_{}", Utility::GetUserId(), *activity);
    if (Prefs::HasKey(key)) {
        return;
    }
    // Only the presence of the key is tested, so the stored 0 means nothing. It is written before
    // sending, and a replayed step is then not reported again.
    Prefs::SetInt(key, 0);
    Log::Info("tutorial activity: {}_{}, value: {}", id, currentStep, *activity);
    Utility::SendActivity(*activity);
}

void TutorialRunner::RunNovel(const MessageParam& messageParam, Action onComplete) {
    CleanupNovel();
    // Set after CleanupNovel, which clears it. LateUpdate reads it to find what this talk speaks
    // of.
    talkMessage = messageParam.message;
    novelRoutine = StartRoutine(PlayNovel(messageParam, std::move(onComplete)));
}

// Takes its parameters by value because they must survive the waiting between frames; references
// to the caller's objects could dangle by then.
Routine TutorialRunner::PlayNovel(MessageParam messageParam, Action onComplete) {
    novelController = std::make_unique<NovelController>();
    // Parts that the message does not use stay ready, and LoadScreenPart clears the flag of each
    // one it requests. A message with text alone waits for the box only.
    partReady = {true, true, true};
    if (!messageParam.bg.empty()) {
        LoadScreenPart(UINovelBGPath, BACKGROUND);
    }
    if (!messageParam.character.empty()) {
        LoadScreenPart(CharacterPath, SPEAKER);
    }
    if (!messageParam.message.empty()) {
        LoadScreenPart(UINovelPath, TEXT);
    }
    while (!(partReady[BACKGROUND] && partReady[SPEAKER] && partReady[TEXT])) {
        co_await NextFrame();
    }
    StartNovelController(messageParam, std::move(onComplete));
}

void TutorialRunner::LoadScreenPart(const char* path, std::size_t part) {
    // Cleared before the request: if the loader calls back within the call, clearing it afterwards
    // would wipe out the ready mark and the routine would keep waiting.
    partReady.at(part) = false;
    param.resourceLoader->LoadAndNewUI(
        path, this, [this, part, generation = novelGeneration](const Handle<Node>& screen) {
            if (!screen) {
                return;
            }
            // The talk that asked for this screen has been cleaned up since. A request made at
            // generation 4 that arrives at generation 5 is destroyed here, so it neither stays on
            // the screen nor replaces a part of the newer talk.
            if (generation != novelGeneration) {
                screen->Destroy();
                return;
            }
            if (part == BACKGROUND) {
                background = screen->GetComponentInChildren<UINovelBG>(Inactive::Include);
            } else if (part == SPEAKER) {
                character = screen->GetComponentInChildren<UINovelCharacter>(Inactive::Include);
            } else {
                novel = screen->GetComponentInChildren<UINovel>(Inactive::Include);
            }
            partReady.at(part) = true;
        });
}

// Wires up the controller, starts it and then feeds it the script. Parts that were not loaded are
// passed as null handles. Both the database and the resource loader are dereferenced, so param
// must hold them before a talk runs.
void TutorialRunner::StartNovelController(const MessageParam& messageParam, Action onComplete) {
    NovelController& controller = *novelController;
    controller.SetupComponent(novel, background, nullptr, character, this);
    controller.SetupCore(*param.database, *param.resourceLoader, "",
                         {.EnableLog = false,
                          .EnableSkip = false,
                          .EnableBack = false,
                          .EnableExit = false,
                          .AutoExit = true});
    // Subscribed before Start, so that an end reached early is not missed.
    controller.OnEnd.Add(this, [this, onComplete = std::move(onComplete)] {
        // Tells RetireNovelController that the controller is in the middle of this very callback
        // and must outlive it.
        endingNovel = true;
        // Comes before onComplete, which may start the next talk at once; cleaning up afterwards
        // would tear down that new talk.
        CleanupNovel();
        CallIfSet(onComplete);
        endingNovel = false;
    });
    SetNovelObjLastSibling();
    controller.Start();

    // The script is YAML, one entry per string, in the order it should play: background and
    // speaker first, so that both precede the line, and the closing entry last.
    std::vector<std::string> lines;
    if (!messageParam.bg.empty()) {
        lines.push_back("- type: background\n  background: " + messageParam.bg + "\n\n");
    }
    if (!messageParam.character.empty()) {
        lines.push_back("- type: character\n  character: " + messageParam.character + "\n  position: center");
    }
    if (!messageParam.message.empty()) {
        const std::string text = param.database->GetText(messageParam.message);
        const std::string speaker = messageParam.character.empty() ? "default" : messageParam.character;
        // Quoted because a text may hold characters that mean something in YAML, such as a colon
        // or a line break, and would otherwise break the entry.
        lines.push_back("- type: novel_msg\n  msg: " + RoomCommand::QuoteYaml(text) +
                        "\n  character: " + speaker);
    }
    lines.emplace_back("- type: end_room");
    controller.AddDialogCommand(lines);
}

// Each node found goes to the end in turn, so the three finish as background, speaker, box, with
// the box last. The order of the names is therefore what counts; names not found are skipped.
void TutorialRunner::SetNovelObjLastSibling() {
    for (const char* name : {"NovelScreenBack(Clone)", "Character(Clone)", "NovelScreen(Clone)"}) {
        if (const Handle<Node> node = World::Current().Find(name)) {
            node->SetAsLastSibling();
        }
    }
}

void TutorialRunner::Cleanup() {
    if (tutorialController) {
        tutorialController->Cleanup();
    }
}

// Can be called at any stage, also with no talk running: while screens load, while the talk plays
// or from its own end.
void TutorialRunner::CleanupNovel() {
    novelRoutine.Stop();
    // Makes every load still under way outdated, since stopping the routine does not cancel the
    // requests.
    ++novelGeneration;
    for (const Handle<Component>& part :
         {Handle<Component>(background), Handle<Component>(character), Handle<Component>(novel)}) {
        if (part) {
            part->DestroyNode();
        }
    }
    background = nullptr;
    character = nullptr;
    novel = nullptr;
    talkMessage.clear();
    RetireNovelController();
}

// Leaves novelController empty either way, so a talk started from onComplete can set a new one.
void TutorialRunner::RetireNovelController() {
    if (!novelController) {
        return;
    }
    // Deleting it now would also destroy the OnEnd handler that is running, with the onComplete it
    // captured. The posted function does nothing but own the controller until it is released; the
    // shared_ptr makes it copyable, which a captured unique_ptr would not.
    if (endingNovel) {
        // It is telling of its end and still on the stack: it goes in the next frame.
        Dispatcher::Post([retired = std::shared_ptr<NovelController>(std::move(novelController))] {});
    } else {
        novelController.reset();
    }
}

}  // namespace qf
