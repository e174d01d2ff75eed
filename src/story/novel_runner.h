/// Shows the tutorial's messages as a story scene on a layer that stays across scene changes, and reports
/// when the reader has tapped through them.
#pragma once

#include <string>
#include <vector>

#include "story/novel_controller.h"

namespace qf {

class CanvasGroup;

/// One message of the tutorial: a text key, the speaker and the background; any may be empty.
struct MessageParam {
    std::string message;
    std::string character;
    std::string bg;
};

class NovelRunner : public Component {
public:
    struct Param {
        /// Both outlive the runner.
        const Database* database = nullptr;
        const ResourceLoader* resourceLoader = nullptr;
        /// The reader has passed the last message handed over.
        Action onActionComplete;
    };

    void Describe(Fields& fields) override;

    /// Once, after the runner's object is made.
    void Setup(Param param);
    /// Collects the script of one message; nothing plays until `StartNovel`.
    void AddNovelCommand(const MessageParam& messageParam);
    /// Shows the layer and plays what was collected, then a closing pause, at which `onComplete` runs
    /// (the set-up's callback when none is given). Throws when a text does not decode.
    void StartNovel(Action onComplete = {});
    void EndNovel() { SetNovelActive(false); }
    /// Shown and catching touches, or invisible and letting them through.
    void SetNovelActive(bool flag);

    const NovelController& Controller() const { return novelController; }
    const Handle<UINovelCharacter>& Speaker() const { return character; }
    const Handle<UINovel>& TextWindow() const { return novel; }
    /// The text key of the message now on show, or empty between stories.
    const std::string& ShownMessage() const;

private:
    Handle<CanvasGroup> canvasGroup;
    Handle<Node> bgObj;
    Handle<Node> characterObj;
    Handle<Node> novelObj;
    NovelController novelController;
    Handle<UINovelBG> background;
    Handle<UINovelCharacter> character;
    Handle<UINovel> novel;
    Param param;
    /// Whoever started the story now playing hears of its end.
    Action storyComplete;
    std::vector<std::string> commandList;
    /// The text keys handed over since the last start, then those of the stories playing, in the order
    /// they are told; `told` of the latter have been tapped past.
    std::vector<std::string> collectedKeys;
    std::vector<std::string> playingKeys;
    std::size_t told = 0;
};

}  // namespace qf
