/// What the reader sees of a story scene: the text window, the background layer and the character layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/template.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class BackgroundManager;
class ButtonManager;
class ChatTransition;
class Image;
class Text;

/// Word-wraps its message to the width of a rectangle.
class WordCut : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMessage(std::string message);
    void UpdateMessage();

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateMessage(); }

private:
    Handle<Text> text;
    Handle<Node> targetRect;
    std::string message;
    bool hasMessage = false;
};

/// The area whose touches advance the text.
class NovelTapArea : public Component, public PointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    Event<> onPointerDown;
};

class UINovel : public Component {
public:
    using ILocalizedString = Vusk::Localization::ILocalizedString;

    enum class FadeType { In, Out };

    static constexpr float FadeImageTime = 0.5F;
    static constexpr std::string_view ChoiceTemplatePath = "NewUI/Template/Novel/Choice";

    struct SetupParam {
        /// Given the actions that hide and show the window around the log.
        std::function<void(Action hide, Action show)> OnOpenLog;
        Action OnBack;
        Action OnClose;
        Action OnNext;
        std::function<void(int index)> OnSelectChoice;
        Action OnSkip;
        std::function<bool()> IsSkip;
        bool DisableBack = false;
        bool DisableExit = false;
        bool DisableSkip = false;
        bool DisableLog = false;
    };

    void Describe(Fields& fields) override;

    void Setup(SetupParam param);
    void ShowMessage(ILocalizedString name, Color namebgColor, std::string message, bool close);
    void ShowChoice(std::vector<std::string> choice);
    void SelectChoice(int index);
    void Send();
    /// No sprite fades the picture out. `completeCallback` runs exactly once.
    void ShowImage(Ref<Sprite> sprite, Action completeCallback);
    void PlayEffect(const std::vector<Template<Node>>& effects);
    void EndRoom();
    void ClearTextMessage();
    void Next();
    void SkipPlayMessage();
    void UpdateSkipButton();
    void SetButtonBack(bool set);
    void SetShowMainPanel(bool set);
    void Close(Action callback);
    void ClearMessagePlayer();
    void ClearChoice();
    void DestroyObj() { DestroyNode(); }

    /// Whether the message on show is still being typed out.
    bool IsTyping() const { return messagePlayerRoutine.IsRunning(); }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    std::string ArrangeMessage(const std::string& message) const;
    float MessageWidth() const;
    /// Wraps the message on show again once its box has another width, keeping what is typed of it.
    void KeepMessageWrapped();
    void OpenAndType();
    Routine PlayMessage();
    Routine FadeImage(FadeType type, float time, Handle<Image> image, Action done);
    bool SkipMode() const { return isSkip && isSkip(); }
    void SetNextMarker(bool shown) const;

    Handle<ButtonManager> buttonLog;
    Handle<ButtonManager> buttonExit;
    Handle<ButtonManager> buttonBack;
    Handle<ButtonManager> buttonSkip;
    Handle<ButtonManager> buttonSend;
    Handle<NovelTapArea> eventTriggerNext;
    Handle<LocalizedTextBase> textName;
    Handle<Image> nameplate;
    Handle<Node> nameplateMask;
    Handle<Text> textMessage;
    Handle<Node> gameObjectNext;
    Handle<Node> choiceContainer;
    Handle<Node> imageContainer;
    Handle<Node> choicePanel;
    Handle<WordCut> textInput;
    Handle<Node> mainPanel;
    Handle<Node> effectContainer;
    Handle<ChatTransition> transition;
    float startChoiceY = 0;
    int currectChoice = -1;
    std::vector<std::string> choiceData;
    bool hasChoices = false;
    std::function<void(int)> selectChoiceCallback;
    std::function<bool()> isSkip;
    Action nextCallback;
    Handle<Image> currentImage;
    bool disbleBack = false;
    bool disbleExit = false;
    RoutineHandle messagePlayerRoutine;
    std::string playingMessage;
    bool enableNext = false;
    /// The message on show as given, and as wrapped for `wrappedWidth`.
    std::string unwrappedMessage;
    std::string wrappedMessage;
    float wrappedWidth = 0;
    /// What the typewriter shows, one step more each time, and how many steps it has shown.
    std::vector<std::string> typingSteps;
    std::size_t typedSteps = 0;
};

/// The background and CG layer.
class UINovelBG : public Component {
public:
    static constexpr int MaxCharacterSlot = 3;

    void Describe(Fields& fields) override;

    void SetBackground(Ref<Sprite> sprite);
    void SetCG(Ref<Sprite> sprite);
    void DestroyObj() { DestroyNode(); }

private:
    Handle<BackgroundManager> backgroundManager;
};

/// The picture of the character who speaks.
class UINovelCharacter : public Component {
public:
    static constexpr int MaxCharacterSlot = 3;
    static constexpr float FadeImageTime = 0.5F;

    void Describe(Fields& fields) override;

    void Setup(std::function<bool()> skipQuery) { isSkip = std::move(skipQuery); }
    void SetCharacter(Ref<Sprite> sprite, Action completeCallback = {});
    void ClearCharacter();
    bool IsHaveCharacter(int slot) const;
    void DoActionSlot(int slot, const std::function<void(const Handle<Node>&)>& action) const;
    void DestroyObj() { DestroyNode(); }

protected:
    void OnCreated() override;

private:
    Handle<Image> characterImage;
    std::vector<Handle<Node>> characterSlotContainer;
    /// One character object a slot; this layer shows only `characterImage`, so they stay empty.
    std::vector<Handle<Node>> characterSlotCurrent;
    std::function<bool()> isSkip;
};

}  // namespace qf
