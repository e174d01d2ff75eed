/// The client end of a tutorial: plays the one step that it is told to play, a message as a story scene
/// and anything else through the lobby's action table, and reports when the step is done.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/loading/resource_loader.h"
#include "data/tables/database.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "story/novel_controller.h"
#include "story/novel_runner.h"
#include "tutorial/lobby/lobby_action_table.h"
#include "tutorial/runner/talk_clearance.h"

namespace qf {

class TutorialController;
class TutorialUIController;

class TutorialRunner : public Component {
public:
    static constexpr auto TutorialImagePath = "Tutorial/Image";
    static constexpr auto TutorialBlockPath = "Tutorial/Block";
    static constexpr auto TutorialDialogPath = "Tutorial/DialogWithPointer";
    static constexpr auto UINovelBGPath = "Novel/NovelScreenBack";
    static constexpr auto UINovelPath = "Novel/NovelScreen";
    static constexpr auto CharacterPath = "Novel/Character";
    /// The tutorial that opens a new account.
    static constexpr auto StartTutorialId = "start";
    static constexpr auto TemplateKey = "Prefabs/Tutorial/TutorialRunner";

    struct Param {
        /// Both outlive the runner.
        const Database* database = nullptr;
        const ResourceLoader* resourceLoader = nullptr;
        Action onActionComplete;
        /// Leaves the shared story layer to a runner set up earlier.
        bool dontCreateNovel = false;
    };

    struct Step {
        std::string Id = "none";
        uint32_t CurrentStep = 0;
    };

    TutorialRunner();
    ~TutorialRunner() override;

    void Describe(Fields& fields) override;

    /// Once, right after the runner is made.
    void SetupTutorialRunner(Param runnerParam);
    /// Plays step `currentStep` of tutorial `id`; an id that the game data lacks plays nothing.
    void RunTutorial(const std::string& id, uint32_t currentStep);
    const Step& GetCurrentStep() const { return step; }
    /// Whether the current step is a lesson that waits for the player, rather than a line of the story or
    /// a story stage still to clear.
    bool LessonWaiting() const;
    /// Plays one message on a story screen of the runner's own; `onComplete` runs when it has been read.
    void RunNovel(const MessageParam& messageParam, Action onComplete);
    /// Stops the action now running.
    void Cleanup();
    void CleanupNovel();

    /// The activity that reaching this step reports once per player, or null.
    static const std::string* ActivityOf(const std::string& id, uint32_t currentStep);
    /// The story layer that plays the tutorial's messages, shared by every runner.
    static Handle<NovelRunner> SharedNovelRunner();
    /// The screen rectangles of what a lesson's talk speaks of, one for each of its things on show and for
    /// each piece of its furniture.
    static std::vector<Rect> SubjectOnScreen(const TalkSubject& subject, const Database* database);
    /// Where each piece of this furniture standing in the room shows on the screen.
    static std::vector<Rect> FurnitureOnScreen(const FurnitureData* furniture);
    /// Where what the scene draws below the nodes of this name shows on the screen, when it draws anything.
    static std::optional<Rect> ModelOnScreen(std::string_view name);
    /// The screen rectangles of the lists whose rows in view the speaker of a talk leaves free too.
    static std::vector<Rect> AsideOnScreen(const TalkSubject& subject);
    /// The screen rectangles of the header's parts on show, which a talk with a subject stands clear of too.
    static std::vector<Rect> HeaderOnScreen();
    /// What the pointer and its dialog stand clear of: the subject of the dialog's talk, or of the talk
    /// before a pointer without words, with the header.
    std::vector<Rect> PointerSpokenOf() const;

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    using ActivityTable = std::map<std::pair<std::string, uint32_t>, std::string>;
    static const ActivityTable& Activities();

    void CreateNovelRunner();
    void SetupOverlay();
    void CleanupTutorial();
    void PlayMessage(const Database::Tutorial& tutorial, uint32_t currentStep);
    void CheckUserActivity(const std::string& id, uint32_t currentStep) const;
    /// Makes one overlay element from its template and hands it over once it exists.
    std::function<void(std::function<void(Handle<Node>)>)> Creator(const char* path);
    static void SetNovelObjLastSibling();
    Routine PlayNovel(MessageParam messageParam, Action onComplete);
    void LoadScreenPart(const char* path, std::size_t part);
    void StartNovelController(const MessageParam& messageParam, Action onComplete);
    void RetireNovelController();
    /// The screen rectangle of what the talk now shown speaks of: the control it lifts, or the subject its
    /// lesson names for it.
    TalkSpace SpokenOf() const;
    /// What the talk of text key `message` leaves free, with the line it says.
    TalkSpace SpaceOf(const std::string& message) const;
    /// The screen rectangles of the subject that a lesson names for the talk of text key `message`, with
    /// the header.
    std::vector<Rect> SubjectOf(const std::string& message) const;
    /// The shown children of `shown` together; only as far as its parent shows them where `inView`.
    static std::optional<Rect> PartsOnScreen(const Node& shown, bool inView);
    /// The story layer gives way to what its line of the tutorial speaks of, as the runner's own talk does.
    void KeepStoryClear();

    Template<Node> novelRunnerTemplate;
    Param param;
    Step step;
    std::unique_ptr<TutorialUIController> tutorialUI;
    std::unique_ptr<TutorialController> tutorialController;
    std::unique_ptr<NovelController> novelController;
    Handle<UINovelBG> background;
    Handle<UINovelCharacter> character;
    Handle<UINovel> novel;
    /// Of the story screen's background, speaker and text, in that order.
    std::array<bool, 3> partReady{};
    RoutineHandle novelRoutine;
    /// Counts the story screens made, so that a part that arrives for an earlier one is dropped.
    uint64_t novelGeneration = 0;
    /// While the story controller tells of its end, it must not be destroyed.
    bool endingNovel = false;
    TalkClearance talkClearance;
    TalkClearance storyClearance;
    /// The story layer that this runner made; it places it while it is the shared one.
    Handle<NovelRunner> ownStory;
    /// The text key of the runner's talk.
    std::string talkMessage;
};

}  // namespace qf
