#include "story/novel_runner.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"

namespace qf {

QF_COMPONENT(NovelRunner);

void NovelRunner::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("bgObj", bgObj);
    fields("characterObj", characterObj);
    fields("novelObj", novelObj);
}

void NovelRunner::Setup(Param runnerParam) {
    param = std::move(runnerParam);
    background = bgObj->GetComponentInChildren<UINovelBG>(Inactive::Include);
    character = characterObj->GetComponentInChildren<UINovelCharacter>(Inactive::Include);
    novel = novelObj->GetComponentInChildren<UINovel>(Inactive::Include);
    novelController.SetupComponent(novel, background, nullptr, character, this);
    novelController.SetupCore(*param.database, *param.resourceLoader, "",
                              {.EnableLog = false,
                               .EnableSkip = false,
                               .EnableBack = false,
                               .EnableExit = false,
                               .AutoExit = true});
    storyComplete = param.onActionComplete;
    novelController.OnNext.Add(this, [this] { ++told; });
    // Hidden first: the one told may start the next story at once.
    novelController.OnPause.Add(this, [this] {
        // The story that pauses has told its messages; one started after it goes on from there.
        playingKeys.erase(playingKeys.begin(), playingKeys.begin() + static_cast<std::ptrdiff_t>(
                                                                         std::min(told, playingKeys.size())));
        told = 0;
        SetNovelActive(false);
        // A later story that names no background is told over the screen it speaks of, not over this
        // story's picture. Cleared while hidden, so its fade is never seen.
        if (background) {
            background->SetBackground(nullptr);
        }
        CallIfSet(storyComplete);
    });
    novelController.Start();
    SetNovelActive(false);
}

void NovelRunner::AddNovelCommand(const MessageParam& messageParam) {
    if (!messageParam.bg.empty()) {
        commandList.push_back("- type: background\n  background: " + messageParam.bg + "\n\n");
    }
    if (!messageParam.character.empty()) {
        commandList.push_back("- type: character\n  character: " + messageParam.character +
                              "\n  position: center");
    }
    if (!messageParam.message.empty()) {
        const std::string text = param.database->GetText(messageParam.message);
        const std::string speaker = messageParam.character.empty() ? "default" : messageParam.character;
        commandList.push_back("- type: novel_msg\n  msg: " + RoomCommand::QuoteYaml(text) +
                              "\n  character: " + speaker);
        collectedKeys.push_back(messageParam.message);
    }
}

const std::string& NovelRunner::ShownMessage() const {
    static const std::string none;
    return told < playingKeys.size() ? playingKeys[told] : none;
}

void NovelRunner::StartNovel(Action onComplete) {
    storyComplete = onComplete ? std::move(onComplete) : param.onActionComplete;
    SetNovelActive(true);
    commandList.emplace_back("- type: pause");
    const std::vector<std::string> scripts = std::exchange(commandList, {});
    const std::size_t before = playingKeys.size();
    playingKeys.insert(playingKeys.end(), collectedKeys.begin(), collectedKeys.end());
    collectedKeys.clear();
    try {
        novelController.AddDialogCommand(scripts);
    } catch (...) {
        playingKeys.resize(before);
        // Nothing of it plays, so the layer must not stay over the screen and catch its touches.
        SetNovelActive(false);
        throw;
    }
}

void NovelRunner::SetNovelActive(bool flag) {
    canvasGroup->alpha = flag ? 1 : 0;
    canvasGroup->catchesTouches = flag;
}

}  // namespace qf
