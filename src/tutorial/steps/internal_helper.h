/// Finding the controls that tutorial steps point at, and the locks that keep every other control still.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qf::TutorialStep {

class InternalHelper {
public:
    /// Objects of these names are never locked or hidden.
    static constexpr std::array<std::string_view, 1> ignoreList{"NextNovel"};
    /// Nothing below a top-level object of these names is locked or hidden.
    static constexpr std::array<std::string_view, 1> ignoreRoot{"UILog"};
    /// Nothing inside a dialog of these names is locked: the policy dialog can open over a lesson, when the
    /// lobby asks for it again, and has to stay answerable.
    static constexpr std::array<std::string_view, 1> ignoreDialog{"PolicyDialog(Clone)"};

    /// `targetName` below the chain `parentName`: the first parent among the active objects, each further
    /// name and then the target below the one before, hidden objects included. Without parents the target
    /// itself must be active. An empty target name gives the last parent. Throws when something is missing.
    static Handle<Node> FindTarget(const std::string& targetName, const std::vector<std::string>& parentName);
    /// The same, empty where that throws.
    static Handle<Node> TryFindTarget(const std::string& targetName,
                                      const std::vector<std::string>& parentName);
    /// "MainCanvas(Clone)/MainMenu(Clone)/Shop".
    static std::string GetFullPath(const Node& obj);

    /// The locks visit the active objects of every scene, and set each control alike: they keep no record
    /// of how it was before.
    /// Every button, then every toggle, is enabled or disabled.
    static void SetEnableButtonAndToggle(bool enable, const std::vector<std::string>& ignore = {});
    /// Every `ButtonManager` reacts to a long press, or doesn't.
    static void SetHoldEnable(bool enable, const std::vector<std::string>& ignore = {});
    /// Every `UIDraggingBase` drags, or doesn't.
    static void SetDraggingEnable(bool enable, const std::vector<std::string>& ignore = {});
    /// Every button, `ButtonManager` and toggle is shown and touchable, or invisible and untouchable.
    static void SetHideButtonAndToggle(bool enable, const std::vector<std::string>& ignore = {});

    /// Whether the locks leave the object alone.
    static bool IsSpared(const Node& obj, const std::vector<std::string>& ignore);

private:
    static void SetupCanvasGroup(Node& obj, bool enable);
};

}  // namespace qf::TutorialStep
