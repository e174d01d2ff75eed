/// What each tutorial action type means in the lobby, its windows, the cat house, the cat detail and the
/// demo match: the list of steps that plays it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tutorial/steps/tutorial_step.h"

namespace qf {

/// The names of the furniture lesson.
struct LobbyTutorialNames {
    static constexpr int FurnitureId = 10001;
    static constexpr int FurnitureId2 = 10016;

    /// The shop row of the first furniture: "shop_10001".
    std::string ShopFunitureItem;
    /// Its slot in the furniture inventory: "item_10001".
    std::string FurnitureItem;
    /// "item_10016".
    std::string FurnitureItem2;
    /// The edit overlay of a furniture being placed.
    std::string FurnitureOverlay = "FurnitureOverlay(Clone)";

    LobbyTutorialNames();
};

using ActionTable = std::map<std::string, TutorialStep::StepList>;

/// Something on the screen that a lesson's talk speaks of without lighting it up: the talk stands clear of
/// it, and of the screen's header, which the player must still be able to read and press.
struct TalkSubject {
    /// What it speaks of, one or more things under the same parent, each a name or a path of names below
    /// it; the talk stands clear of each.
    std::vector<std::string> targets;
    std::vector<std::string> parent;
    /// Its shown children make it up, as the rewards of a reward window or the buttons round a piece of
    /// furniture being placed do; a target without children is its own part.
    bool byParts = false;
    /// Its parts are rows of a list: only what its view shows of them counts.
    bool inView = false;
    /// Things under the same parent that count as they stand, though the targets count by their parts: a
    /// panel beside the cards.
    std::vector<std::string> whole;
    /// A piece of furniture standing in the room, by its item id, rather than something on the canvas.
    uint32_t furniture = 0;
    /// Something that the scene draws below the node of this name, such as the cat on its stand.
    std::string model;
    /// Shown only while the window that holds it is still open: a restart closes it, and the line comes
    /// without it.
    bool whenOpen = false;
    /// Lists under the same parent, each a name or a path, whose rows in view the speaker leaves free too,
    /// though the box may stand over them where the screen has no other room for it: the rest of a list
    /// whose first row the talk speaks of.
    std::vector<std::string> aside;
};

/// The talks that speak of something on the screen without lighting it up, by text key.
const std::map<std::string, TalkSubject>& LobbyTalkSubjects();
/// What the talk of this text key speaks of; null when it speaks of nothing on the screen.
const TalkSubject* LobbyTalkSubject(const std::string& message);
/// What a talk with a subject stands clear of in the screen's header, where it shows: its back button, its
/// title or logo, and the money on show.
const std::vector<TalkSubject>& HeaderSubjects();

/// Every action type but "message", which the runner plays itself. Built once; its steps are reused by
/// every run of their action.
ActionTable NewLobbyActionTable(const LobbyTutorialNames& names);

}  // namespace qf
