/*
 * Drives the story window: types lines out, takes taps, offers choices, fades pictures, and sets
 * the background and character images. A message goes from ShowMessage through the opening of the
 * transition to OpenAndType and the PlayMessage routine, which ends by showing the next marker;
 * Next then either completes the typing or reports to the owner. A choice goes from ShowChoice
 * through SelectChoice to Send, which closes the window before the answer is reported. Setup
 * supplies the callbacks in which these paths end, so without it taps and answers reach nobody.
 * Handles to scene parts may be null.
 */
#include "story/novel_screen.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/line_layout.h"
#include "engine/canvas/text.h"
#include "story/chat_transition.h"
#include "story/typewriter.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"
#include "ui/kit/text/text_helper.h"
#include "ui/kit/transitions/background_manager.h"

namespace qf {

QF_COMPONENT(WordCut);
QF_COMPONENT(NovelTapArea);
QF_COMPONENT(UINovel);
QF_COMPONENT(UINovelBG);
QF_COMPONENT(UINovelCharacter);

namespace {

// The wait before each typewriter step: a message of 200 steps takes at least 2 seconds.
constexpr float STEP_SECONDS = 0.01F;

// The wrap depends on the label's own bold, italic, size and best-fit settings as well as on the
// width of rect, so a change to one of these calls for a new wrap.
std::string Arrange(const std::string& message, const Node& rect, const Text& text) {
    const CharacterStyle style{.bold = text.bold, .italic = text.italic, .size = text.size};
    return TextHelper::GetArrangeText(message, rect.Size().x, style, text.bestFit);
}

// A null handle is ignored, so callers can pass optional parts unchecked. For a Handle<Node> this
// plain overload is preferred to the template below.
void Show(const Handle<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

template <class T>
void Show(const Handle<T>& component, bool active) {
    if (component) {
        component->SetActive(active);
    }
}

}  // namespace

// WordCut

void WordCut::Describe(Fields& fields) {
    fields("text", text);
    fields("targetRect", targetRect);
}

void WordCut::OnCreated() {
    RebuildLayout(GetNode());
}

void WordCut::SetMessage(std::string value) {
    message = std::move(value);
    // Tells an empty message from none at all: ShowChoice sets "" to blank the label, while
    // enabling a WordCut that was never given a message leaves its text alone.
    hasMessage = true;
    UpdateMessage();
}

void WordCut::UpdateMessage() {
    if (hasMessage && text && targetRect) {
        text->SetText(Arrange(message, *targetRect, *text));
    }
}

void NovelTapArea::OnPointerDown(const PointerEvent&) {
    onPointerDown.Invoke();
}

// UINovel

void UINovel::Describe(Fields& fields) {
    fields("buttonLog", buttonLog);
    fields("buttonExit", buttonExit);
    fields("buttonBack", buttonBack);
    fields("buttonSkip", buttonSkip);
    fields("buttonSend", buttonSend);
    fields("eventTriggerNext", eventTriggerNext);
    fields("textName", textName);
    fields("nameplate", nameplate);
    fields("nameplateMask", nameplateMask);
    fields("textMessage", textMessage);
    fields("gameObjectNext", gameObjectNext);
    fields("choiceContainer", choiceContainer);
    fields("imageContainer", imageContainer);
    fields("choicePanel", choicePanel);
    fields("textInput", textInput);
    fields("mainPanel", mainPanel);
    fields("effectContainer", effectContainer);
    fields("transition", transition);
}

void UINovel::OnCreated() {
    // The resting height of the panel is read once here; ShowChoice raises the message box from
    // this base, so repeated choices do not add up.
    if (choicePanel) {
        startChoiceY = choicePanel->AnchoredPosition().y;
    }
    currectChoice = -1;
}

void UINovel::Setup(SetupParam param) {
    // Stored before anything else because SetButtonBack, called at the end, reads disbleBack, and
    // EndRoom later reads disbleExit.
    disbleBack = param.DisableBack;
    disbleExit = param.DisableExit;
    if (buttonLog) {
        const auto openLog = param.OnOpenLog;
        buttonLog->AddListener([this, openLog] {
            if (openLog) {
                // The log receives two actions, one hiding the back button and the main panel and
                // one bringing them back. The second still leaves the back button hidden when
                // DisableBack was set.
                openLog(
                    [this] {
                        SetButtonBack(false);
                        SetShowMainPanel(false);
                    },
                    Guard([this] {
                        SetButtonBack(true);
                        SetShowMainPanel(true);
                    }));
            }
        });
        buttonLog->SetActive(!param.DisableLog);
    }
    if (buttonExit) {
        buttonExit->AddListener([close = param.OnClose] { CallIfSet(close); });
    }
    if (buttonBack) {
        buttonBack->AddListener([back = param.OnBack] { CallIfSet(back); });
    }
    if (buttonSend) {
        buttonSend->AddListener([this] { Send(); });
    }
    if (buttonSkip) {
        buttonSkip->AddListener([this, skip = param.OnSkip] {
            // The owner's callback runs first because it may switch skip mode, which is asked for
            // only afterwards. If the mode is now on, the line is completed and Next, finding no
            // typing left, moves straight on.
            CallIfSet(skip);
            if (SkipMode()) {
                SkipPlayMessage();
                Next();
            }
            UpdateSkipButton();
        });
        buttonSkip->SetActive(!param.DisableSkip);
    }
    isSkip = param.IsSkip;
    if (eventTriggerNext) {
        eventTriggerNext->onPointerDown.Add(this, [this, skip = param.OnSkip] {
            // While skip mode is on, a tap calls the skip callback instead of advancing the story.
            if (SkipMode()) {
                CallIfSet(skip);
                UpdateSkipButton();
            } else {
                Next();
            }
        });
    }
    selectChoiceCallback = param.OnSelectChoice;
    nextCallback = param.OnNext;
    // The exit button stays hidden during the story; EndRoom shows it.
    Show(buttonExit, false);
    SetButtonBack(true);
}

void UINovel::SetButtonBack(bool set) {
    if (buttonBack) {
        buttonBack->SetActive(set && !disbleBack);
    }
}

void UINovel::SetShowMainPanel(bool set) {
    Show(mainPanel, set);
}

std::string UINovel::ArrangeMessage(const std::string& message) const {
    return textMessage ? Arrange(message, textMessage->GetNode(), *textMessage) : message;
}

float UINovel::MessageWidth() const {
    return textMessage ? textMessage->GetNode().Size().x : 0;
}

void UINovel::SetNextMarker(bool shown) const {
    Show(gameObjectNext, shown);
}

void UINovel::ShowMessage(ILocalizedString name, Color namebgColor, std::string message, bool close) {
    // Blocks Next from reporting until OpenAndType sets it again, so taps made while the window
    // closes or opens do not pass over a line not yet seen.
    enableNext = false;
    if (close && transition && transition->IsOpen()) {
        // An open window is closed first and the same call repeated with close false, which keeps
        // it from closing twice. The lambda holds copies, since this call returns before the
        // closing ends.
        Close(Guard([this, name, namebgColor, message] { ShowMessage(name, namebgColor, message, false); }));
        return;
    }
    if (nameplate) {
        nameplate->color = namebgColor;
    }
    const bool named = !name.IsEmpty();
    if (named && textName) {
        textName->SetText(name);
    }
    Show(textName, named);
    Show(nameplateMask, named);
    SetNextMarker(false);
    if (textMessage) {
        textMessage->SetText("");
    }
    if (!transition) {
        return;
    }
    // Wrapped before the move below empties message. The width is kept with it, so that
    // KeepMessageWrapped can tell when the box has changed.
    wrappedMessage = ArrangeMessage(message);
    wrappedWidth = MessageWidth();
    unwrappedMessage = std::move(message);
    Vec2 place = transition->GetNode().AnchoredPosition();
    place.y = 0;
    transition->GetNode().SetAnchoredPosition(place);
    // A routine still typing the previous line would write into the label just blanked.
    ClearMessagePlayer();
    transition->Open(Guard([this] { OpenAndType(); }));
}

void UINovel::OpenAndType() {
    // Has to precede the call to Next in the skip branch, which would otherwise do nothing and
    // halt the skipping at this line.
    enableNext = true;
    playingMessage = wrappedMessage;
    if (SkipMode()) {
        SkipPlayMessage();
        // With nothing left to play, a later SkipPlayMessage returns at once and does not put this
        // line back into the label.
        playingMessage.clear();
        Next();
        return;
    }
    if (textMessage) {
        messagePlayerRoutine = StartRoutine(PlayMessage());
    }
}

// Needs textMessage, which OpenAndType checks before starting the routine. KeepMessageWrapped may
// replace typingSteps and typedSteps during any wait, so both are members and are read afresh in
// each turn.
Routine UINovel::PlayMessage() {
    SetNextMarker(false);
    textMessage->SetText("");
    typingSteps = Typewriter::DisplaySteps(wrappedMessage);
    typedSteps = 0;
    // One character more each step; a new wrap of the message may change the steps while they are typed.
    while (typedSteps < typingSteps.size()) {
        co_await Seconds(STEP_SECONDS);
        ++typedSteps;
        textMessage->SetText(typingSteps.at(typedSteps - 1));
    }
    SetNextMarker(true);
    // Cleared last: from here on IsTyping is false and a tap on Next reaches the callback instead
    // of completing the text.
    messagePlayerRoutine = {};
}

void UINovel::LateUpdate() {
    KeepMessageWrapped();
}

void UINovel::KeepMessageWrapped() {
    // The box may be narrowed or widened by others, or by a new size of the window, while its line is shown;
    // the label would then break each of the old lines again.
    const float width = MessageWidth();
    // The usual way out in each frame. The text is empty before the first message and after
    // ClearTextMessage, and then no old line may return to the label.
    if (unwrappedMessage.empty() || width == wrappedWidth) {
        return;
    }
    wrappedWidth = width;
    const std::string rewrapped = ArrangeMessage(unwrappedMessage);
    if (rewrapped == wrappedMessage) {
        return;
    }
    const std::string old = std::exchange(wrappedMessage, rewrapped);
    // During the opening playingMessage can still belong to the line before, and after skipping it
    // is empty; only the text that was just rewrapped is replaced.
    if (playingMessage == old) {
        playingMessage = rewrapped;
    }
    if (messagePlayerRoutine.IsRunning()) {
        // Go on from the same character: the breaks that the wrap inserts or takes away are no characters.
        const std::size_t typed = typedSteps > 0 ? Typewriter::InkedCharacters(old).at(typedSteps - 1) : 0;
        const std::vector<std::size_t> inked = Typewriter::InkedCharacters(rewrapped);
        typingSteps = Typewriter::DisplaySteps(rewrapped);
        // Finds how many new steps show no more than the characters already typed. With counts 1,
        // 2, 2, 3 and typed at 2, upper_bound stops at index 3, so three steps count as done and
        // the label shows the step at index 2. Typing neither jumps back nor repeats a character.
        typedSteps = static_cast<std::size_t>(std::ranges::upper_bound(inked, typed) - inked.begin());
        textMessage->SetText(typedSteps > 0 ? typingSteps.at(typedSteps - 1) : std::string());
    } else if (textMessage && textMessage->GetText() == old) {
        textMessage->SetText(rewrapped);
    }
}

// The first tap during typing completes the line, the second reports it as read. When nothing is
// being typed and enableNext is false, the tap is dropped.
void UINovel::Next() {
    if (messagePlayerRoutine.IsRunning()) {
        SkipPlayMessage();
    } else if (enableNext) {
        CallIfSet(nextCallback);
    }
}

void UINovel::SkipPlayMessage() {
    if (playingMessage.empty()) {
        return;
    }
    // Stopped before the full text is set, or the routine's next step would cut the line short
    // again.
    ClearMessagePlayer();
    if (textMessage) {
        textMessage->SetText(playingMessage);
    }
    SetNextMarker(true);
}

void UINovel::ClearMessagePlayer() {
    messagePlayerRoutine.Stop();
    messagePlayerRoutine = {};
}

void UINovel::ShowChoice(std::vector<std::string> choice) {
    choiceData = std::move(choice);
    // Set even when there is no container: from here the skip button stays disabled until Send
    // takes an answer.
    hasChoices = true;
    if (!choiceContainer) {
        return;
    }
    const Template<Node> choiceTemplate{std::string(ChoiceTemplatePath)};
    for (int index = 0; index < std::ssize(choiceData); ++index) {
        const Handle<Node> button = choiceTemplate.Instantiate(choiceContainer);
        if (const Handle<ButtonManager> manager = button->GetComponentInChildren<ButtonManager>()) {
            // The button keeps its position in choiceData, and that same index is what the owner
            // finally receives.
            manager->AddListener([this, index] { SelectChoice(index); });
        }
        if (const Handle<WordCut> words = button->GetComponentInChildren<WordCut>()) {
            words->SetMessage(choiceData[index]);
        }
    }
    const Handle<Node> templateRoot = choiceTemplate.Root();
    const Handle<LineLayout> column = choiceContainer->GetComponent<LineLayout>();
    if (!templateRoot || !column || !choicePanel || !mainPanel) {
        return;
    }
    const auto count = static_cast<float>(choiceData.size());
    const float height = templateRoot->Size().y;
    // There is one gap fewer than there are entries: three choices of height 80 with spacing 10
    // need 80 * 3 + 10 * 2 = 260. The box then goes to startChoiceY + 260 + 80 + 20. An empty list
    // is handled apart, as the formula would give minus one spacing.
    const float containerHeight = choiceData.empty() ? 0 : height * count + column->spacing * (count - 1);
    // The list grows upwards from the choice panel, which holds the line of the chosen answer below it, and
    // the message box rises above the list.
    choiceContainer->SetSize({choiceContainer->Size().x, containerHeight});
    choicePanel->SetActive(true);
    mainPanel->SetAnchoredPosition(
        {choicePanel->AnchoredPosition().x, startChoiceY + containerHeight + height + 2 * column->spacing});

    if (buttonSend) {
        // No answer is picked yet; SelectChoice enables the button again.
        buttonSend->Interatable(false);
    }
    if (textInput) {
        textInput->SetMessage("");
    }
    if (transition) {
        transition->OpenChoice({});
    }
    UpdateSkipButton();
}

void UINovel::SelectChoice(int index) {
    // Send empties choiceData while the choice buttons still exist, so a tap on one of them during
    // the closing ends here.
    if (!hasChoices || index < 0 || index >= std::ssize(choiceData)) {
        return;
    }
    currectChoice = index;
    if (textInput) {
        textInput->SetMessage(choiceData[index]);
    }
    if (buttonSend) {
        buttonSend->Interatable(true);
    }
}

void UINovel::Send() {
    if (!hasChoices || currectChoice < 0) {
        return;
    }
    // The index is saved and the choice state reset before the closing starts, so a second press
    // of the button sends nothing. The buttons themselves are destroyed only once the window has
    // closed and the owner has been told.
    const int index = currectChoice;
    currectChoice = -1;
    choiceData.clear();
    hasChoices = false;
    Close(Guard([this, index] {
        CallIfSet(selectChoiceCallback, index);
        ClearChoice();
        UpdateSkipButton();
    }));
}

void UINovel::UpdateSkipButton() {
    if (buttonSkip) {
        // Usable only when a skip query exists, skip mode is off and no choice is waiting. The
        // state is not watched, so this has to be called again after one of these changes.
        buttonSkip->Interatable(isSkip && !isSkip() && !hasChoices);
    }
}

void UINovel::ClearChoice() {
    if (choiceContainer) {
        choiceContainer->DestroyChildren();
    }
    Show(choicePanel, false);
}

void UINovel::Close(Action callback) {
    // The callback belongs to the transition from here on; with no transition set it does not run.
    if (transition) {
        transition->Close(std::move(callback));
    }
}

void UINovel::EndRoom() {
    Show(buttonSkip, false);
    Show(buttonExit, !disbleExit);
}

void UINovel::ClearTextMessage() {
    if (textMessage) {
        textMessage->SetText("");
    }
    // Forgetting the source text keeps KeepMessageWrapped from working on a line that is no longer
    // shown.
    unwrappedMessage.clear();
    Show(nameplateMask, false);
}

void UINovel::PlayEffect(const std::vector<Template<Node>>& effects) {
    if (!effectContainer) {
        return;
    }
    for (const Template<Node>& effect : effects) {
        if (const Handle<Canvas> canvas = effect.Instantiate(effectContainer)->GetComponent<Canvas>()) {
            // An effect with a Canvas on its root sorts in its own layer instead of in the order
            // of its parent; other effects stay in the order of the container.
            canvas->overrideSorting = true;
            canvas->sortingLayer = "NovelEffect";
        }
    }
}

void UINovel::ShowImage(Ref<Sprite> sprite, Action completeCallback) {
    // Called exactly once, by whichever fade ends the change.
    const auto done = std::make_shared<Action>(std::move(completeCallback));
    const auto finish = [done] {
        if (*done) {
            // The action is taken out of the shared slot before it is called, so a second call of
            // finish, even from within the action, finds nothing.
            const Action once = std::exchange(*done, {});
            once();
        }
    };
    if (!sprite && !currentImage) {
        Log::Warning("image alreay empty");
        finish();
        return;
    }
    const float seconds = SkipMode() ? 0 : FadeImageTime;
    // currentImage is emptied at once, so a later call cannot fade the same picture out again.
    // When a new picture follows, the old one's fade only destroys its node and the new one's fade
    // reports the end.
    if (const Handle<Image> old = std::exchange(currentImage, {})) {
        const bool last = !sprite;
        StartRoutine(FadeImage(FadeType::Out, seconds, old, [old, last, finish] {
            if (old) {
                old->DestroyNode();
            }
            if (last) {
                finish();
            }
        }));
    }
    if (!sprite) {
        return;
    }
    if (!imageContainer) {
        finish();
        return;
    }
    const Handle<Node> node = Node::Create("image", imageContainer);
    const Handle<Image> image = node->AddComponent<Image>();
    image->catchesTouches = false;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    // Starts invisible, since FadeImage takes its starting point from the current alpha.
    image->color.a = 0;
    node->SetPivot({0.5F, 0});
    currentImage = image;
    StartRoutine(FadeImage(FadeType::In, seconds, image, finish));
}

// The handle and the action are taken by value because the routine outlives the call that starts
// it.
Routine UINovel::FadeImage(FadeType type, float time, Handle<Image> image, Action done) {
    const bool in = type == FadeType::In;
    if (time <= 0) {
        if (image) {
            image->color.a = in ? 1 : 0;
        }
        done();
        co_return;
    }
    // Resumes from the present alpha instead of jumping: fading out over 0.5 s from alpha 0.4
    // starts at (1 - 0.4) * 0.5 = 0.3 and needs only 0.2 s more. A missing image counts as
    // finished.
    float counter = image ? (in ? image->color.a : 1 - image->color.a) * time : time;
    while (true) {
        // Tested after each wait, as the image may be destroyed meanwhile; done runs even then.
        // The final alpha is set one turn before done is called.
        if (counter >= time || !image) {
            done();
            co_return;
        }
        counter = std::min(time, counter + Time::Delta());
        image->color.a = in ? counter / time : 1 - counter / time;
        co_await EndOfFrame();
    }
}

// UINovelBG

void UINovelBG::Describe(Fields& fields) {
    fields("backgroundManager", backgroundManager);
}

void UINovelBG::SetBackground(Ref<Sprite> sprite) {
    if (!backgroundManager) {
        return;
    }
    // A background fills the screen whatever its shape: it covers the view and is cropped on one side.
    const Vec2 size = sprite ? sprite->Size() : Vec2(0);
    backgroundManager->SetBG(std::move(sprite), size, BackgroundManager::Mode::CG);
}

void UINovelBG::SetCG(Ref<Sprite> sprite) {
    if (!backgroundManager) {
        return;
    }
    Vec2 size(0);
    if (sprite && sprite->Size().y > 0) {
        const float height = GetNode().Size().y;
        // Fitted to the height of this node, the width following the picture's shape: 1600 by 900
        // at a height of 1080 gives 1920 by 1080. A missing picture or one without height keeps
        // size 0, which also avoids a division by zero.
        size = {height * sprite->Size().x / sprite->Size().y, height};
    }
    backgroundManager->SetBG(std::move(sprite), size, BackgroundManager::Mode::CG);
}

// UINovelCharacter

void UINovelCharacter::Describe(Fields& fields) {
    fields("characterImage", characterImage);
    fields("characterSlotContainer", characterSlotContainer);
}

void UINovelCharacter::OnCreated() {
    // Either no slots are set up or exactly MaxCharacterSlot; another number throws here, before a
    // slot index is used.
    if (!characterSlotContainer.empty() && std::ssize(characterSlotContainer) != MaxCharacterSlot) {
        throw std::runtime_error(fmt::format("characterSlotContainer size must be {}", MaxCharacterSlot));
    }
    characterSlotCurrent.assign(MaxCharacterSlot, nullptr);
}

void UINovelCharacter::SetCharacter(Ref<Sprite> sprite, Action) {
    if (!characterImage) {
        return;
    }
    // Undoes ClearCharacter, which disables the image but leaves its sprite in place.
    characterImage->SetEnabled(true);
    characterImage->sprite = std::move(sprite);
}

void UINovelCharacter::ClearCharacter() {
    if (characterImage) {
        characterImage->SetEnabled(false);
    }
}

bool UINovelCharacter::IsHaveCharacter(int slot) const {
    // The range and both list sizes are tested before the element is read, so a slot such as -1 or
    // 3 gives false, as does a layer set up without slots.
    return slot >= 0 && slot < MaxCharacterSlot && std::ssize(characterSlotContainer) == MaxCharacterSlot &&
           slot < std::ssize(characterSlotCurrent) && characterSlotCurrent[slot];
}

void UINovelCharacter::DoActionSlot(int slot, const std::function<void(const Handle<Node>&)>& action) const {
    if (IsHaveCharacter(slot) && action) {
        // The action receives the parent of the slot's node, not the slot itself.
        action(characterSlotContainer[slot]->Parent());
    }
}

}  // namespace qf
