/*
 * Runs a carousel that keeps three pages alive, however many the board has, and replaces the outer
 * ones as the middle one moves. A drag moves the pages and re-centres the slots, and its end lets
 * Snap choose the page to rest on and start one animation per page. A dot click places its page
 * beside the current one and goes through the same Snap. Each page's index lives in its node name
 * after a '#', so the slots can be checked against their neighbours at any time. Setup has to run
 * before any input, since it fills the slots and builds the dots.
 */
#include "notices/control_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/template.h"
#include "notices/notice.h"
#include "notices/notice_manager.h"

namespace qf::Vusk::Notice {

QF_COMPONENT(RectRatioFitter);
QF_COMPONENT(ControlSlider);

// Runs once, when the page starts, so the target, ratio and callback have to be set before then;
// without a target the size stays and the callback is not called.
void RectRatioFitter::Start() {
    if (!_Target) {
        return;
    }
    const float width = GetNode().Size().x;
    const Vec2 target = _Target->Size();
    // A page wider than its target takes the target's width and derives its height: with a ratio
    // of 1.6 and a target of 800 by 600, a page 1000 wide becomes 800 by 500. Otherwise the
    // target's height leads.
    GetNode().SetSize(width > target.x ? Vec2(target.x, target.x / Ratio) : Vec2(target.y * Ratio, target.y));
    if (Callback) {
        Callback(GetNode());
    }
}

void ControlSlider::Describe(Fields& fields) {
    fields("Rect", Rect);
    fields("DotRoot", DotRoot);
    fields("TemplateDot", TemplateDot);
    fields("ControlView", ControlView);
}

void ControlSlider::Start() {
    TemplateDot->GetNode().SetActive(false);
}

// Meant to run once, as it appends to Objs and adds a set of dots. The ratio is stored first
// because CreateObject copies it into each page's fitter.
void ControlSlider::Setup(std::function<void(const std::string& page)> on_view, float ratio) {
    _OnView = std::move(on_view);
    Ratio = ratio;
    ControlView->SetSize(GetNode().Size());
    const float width = ViewWidth();
    // With five pages the slots get pages 4, 0 and 1, at one width to the left, the middle and one
    // width to the right.
    for (int slot = -1; slot <= 1; ++slot) {
        Objs.push_back(CreateObject(Wrap(slot), width * static_cast<float>(slot), slot + 1));
    }
    // The first page is reported here because it does not slide in, and otherwise only an arriving
    // Move reports a page.
    if (_OnView && Objs[1]) {
        _OnView(NameOf(*Objs[1]));
    }
    BuildDots();
}

// Maps any index onto the ring of pages. C++ keeps the sign in a remainder, so the count is added
// once more: with five pages, -1 gives -1, then 4. With no pages the index comes back as it is,
// which avoids dividing by zero.
int ControlSlider::Wrap(int index) const {
    const int count = Notice::Count();
    return count == 0 ? index : ((index % count) + count) % count;
}

float ControlSlider::ViewWidth() const {
    return Rect->Size().x;
}

// Pointer movement is divided by this to bring it to the units in which the pages are positioned.
float ControlSlider::ScaleFactor() const {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

// Reads the number behind the first '#', so a page name must not contain that sign itself. A name
// without one counts as page 0.
int ControlSlider::IndexOf(const Node& page) {
    const size_t mark = page.name.find('#');
    return mark == std::string::npos ? 0 : std::stoi(page.name.substr(mark + 1));
}

std::string ControlSlider::NameOf(const Node& page) {
    return page.name.substr(0, page.name.find('#'));
}

Handle<Node> ControlSlider::CreateObject(int index, float x, int order) {
    const Handle<Node> page = Notice::GetPage(index);
    if (!page) {
        return {};
    }
    page->name = fmt::format("{}#{}", page->name, index);
    page->SetParent(Rect);
    const Handle<RectRatioFitter> fitter = page->AddComponent<RectRatioFitter>();
    fitter->_Target = Rect->Parent();
    fitter->Ratio = Ratio;
    page->SetAnchoredPosition({x, page->AnchoredPosition().y});
    page->SetSiblingIndex(order);
    page->SetActive(true);
    RebuildLayout(*Rect);
    return page;
}

// The new page takes the old one's sibling place and is set one width left of the middle page,
// wherever that is now. The old node is removed only after the slot holds its successor.
void ControlSlider::ReplaceLeft(int index) {
    const Handle<Node> old = Objs.front();
    const int order = old ? old->SiblingIndex() : 0;
    Objs.front() = CreateObject(index, Objs[1]->AnchoredPosition().x - ViewWidth(), order);
    if (old) {
        old->DestroyNow();
    }
}

void ControlSlider::ReplaceRight(int index) {
    const Handle<Node> old = Objs.back();
    const int order = old ? old->SiblingIndex() : Rect->ChildCount();
    Objs.back() = CreateObject(index, Objs[1]->AnchoredPosition().x + ViewWidth(), order);
    if (old) {
        old->DestroyNow();
    }
}

// Moves the slots on once the middle page is over half a width away. With a width of 400 and the
// middle at 250, a page is added at -550 and the rightmost dropped, which leaves -550, -150 and
// 250. The index comes from the page's name because CurIndex changes only in Snap.
void ControlSlider::UpdateSlots() {
    if (Objs.size() != OBJECT_MAX || !Objs[1]) {
        return;
    }
    const float width = ViewWidth();
    const float centre = Objs[1]->AnchoredPosition().x;
    const int index = IndexOf(*Objs[1]);
    if (centre > width / 2) {
        --Shifted;
        Objs.insert(Objs.begin(), CreateObject(Wrap(index - 2), centre - 2 * width, 0));
        Objs.back()->DestroyNow();
        Objs.pop_back();
    } else if (centre < -width / 2) {
        ++Shifted;
        Objs.push_back(CreateObject(Wrap(index + 2), centre + 2 * width, Rect->ChildCount()));
        Objs.front()->DestroyNow();
        Objs.erase(Objs.begin());
    }
}

// Settles the slots, then repairs the neighbours that a dot jump left behind. After a jump from
// page 0 to 3 of five, the slots hold 0, 3 and 2, and the outer two become 2 and 4.
void ControlSlider::Prepare() {
    UpdateSlots();
    if (Objs.size() != OBJECT_MAX || !Objs[1]) {
        return;
    }
    const int centre = IndexOf(*Objs[1]);
    if (!Objs.front() || IndexOf(*Objs.front()) != Wrap(centre - 1)) {
        ReplaceLeft(Wrap(centre - 1));
    }
    if (!Objs.back() || IndexOf(*Objs.back()) != Wrap(centre + 1)) {
        ReplaceRight(Wrap(centre + 1));
    }
}

void ControlSlider::StopTasks() {
    for (RoutineHandle& task : Task) {
        task.Stop();
    }
    Task.clear();
}

void ControlSlider::OnBeginDrag(const PointerEvent& event) {
    Prepare();
    StopTasks();
    StartPosition = event.position;
    CurrentPosition = event.position;
    Dragged = 0;
    // Reset after Prepare, whose UpdateSlots may still count the shift of the previous turn; that
    // shift is not part of this drag.
    Shifted = 0;
}

void ControlSlider::OnDrag(const PointerEvent& event) {
    CurrentPosition = event.position;
    // The pages follow the finger for at most a page either way, so that one drag turns one page.
    const float width = ViewWidth();
    // Only the part within the limit is applied: with a width of 400, 350 already dragged and 100
    // more asked for, the pages move by 50.
    const float moved = std::clamp(Dragged + event.delta.x / ScaleFactor(), -width, width) - Dragged;
    Dragged += moved;
    for (const Handle<Node>& page : Objs) {
        if (page) {
            page->SetAnchoredPosition(page->AnchoredPosition() + Vec2(moved, 0));
        }
    }
    UpdateSlots();
}

void ControlSlider::OnEndDrag(const PointerEvent&) {
    const float width = ViewWidth();
    Snap(std::clamp((CurrentPosition.x - StartPosition.x) / ScaleFactor(), -width, width), Shifted);
    Shifted = 0;
    Dragged = 0;
    StartPosition = {};
    CurrentPosition = {};
}

void ControlSlider::Snap(float drag, int shifted) {
    if (Objs.size() != OBJECT_MAX) {
        return;
    }
    const float width = ViewWidth();
    // The page to come to rest is the one beside the page that the drag began on, or that page again
    // after a short drag, wherever the slots have moved meanwhile.
    const int turn = drag > width / 12 ? -1 : drag < -width / 12 ? 1 : 0;
    // Subtracts the shift since the slots may have moved on already. With a width of 480, a drag
    // of -60 turns to slot 2; a drag of -300 has shifted the slots by one, so the same page is now
    // in slot 1.
    const int resting = std::clamp(1 + turn - shifted, 0, OBJECT_MAX - 1);
    // Stays -1 when the pages only spring back, so the dots do not move and the page is not
    // reported again.
    const int arriving = turn != 0 || shifted != 0 ? resting : -1;
    if (arriving >= 0 && Objs[arriving]) {
        CurIndex = IndexOf(*Objs[arriving]);
        MoveDot(CurIndex);
    }
    StopTasks();
    for (int slot = 0; slot < OBJECT_MAX; ++slot) {
        if (Objs[slot]) {
            Task.push_back(
                StartRoutine(Move(Objs[slot], width * static_cast<float>(slot - resting), slot == arriving)));
        }
    }
}

// Takes time in proportion to the distance: 400 units at SPEED 500 last 0.8. The handle is held by
// value and checked again after each frame, because the page can be destroyed while the routine
// waits.
Routine ControlSlider::Move(Handle<Node> page, float target, bool arrives) {
    const float start = page->AnchoredPosition().x;
    const float total = std::abs(target - start) / SPEED;
    float elapsed = 0;
    while (true) {
        // Tested before the easing divides by total, so a page already in place, with a total of
        // 0, finishes at once and still reports its arrival.
        if (elapsed >= total) {
            if (arrives && _OnView && page) {
                _OnView(NameOf(*page));
            }
            co_return;
        }
        const float share = std::clamp(1 - std::pow(2.0F, -10 * elapsed / total), 0.0F, 1.0F);
        elapsed = std::min(elapsed + Time::Delta(), total);
        if (!page) {
            co_return;
        }
        page->SetAnchoredPosition({start + share * (target - start), page->AnchoredPosition().y});
        co_await EndOfFrame();
    }
}

void ControlSlider::BuildDots() {
    const Ref<Sprite> selected = NoticeManager::GetDotSelectedImage();
    const Ref<Sprite> background = NoticeManager::GetDotBgImage();
    for (int index = 0; index < Notice::Count(); ++index) {
        const Handle<Node> dot = Instantiate(Handle<Node>(&TemplateDot->GetNode()), DotRoot);
        // MoveDot finds the dots again by this name, so it has to stay the plain page index.
        dot->name = std::to_string(index);
        // The board's own dots replace the template's, untinted.
        for (const auto& [part, sprite] :
             {std::pair{"Checkmark", selected}, std::pair{"Background", background}}) {
            const Handle<Node> node = dot->Find(part);
            if (const Handle<Image> image = node && sprite ? node->GetComponent<Image>() : nullptr) {
                image->sprite = sprite;
                image->color = Color::WHITE;
            }
        }
        const Handle<Toggle> toggle = dot->GetComponent<Toggle>();
        // Set without notifying, so that marking the current page does not count as a click.
        toggle->SetIsOnWithoutNotify(index == CurIndex);
        toggle->onValueChanged.Add(this, [this, index](bool isOn) {
            if (isOn) {
                OnDot(index);
            }
        });
        dot->SetActive(true);
    }
}

// Changes the toggles silently; otherwise each change would come back through OnDot. If the dot is
// not found, the others keep their state.
void ControlSlider::MoveDot(int index) {
    if (const Handle<Node> dot = DotRoot->Find(std::to_string(index))) {
        dot->GetComponent<Toggle>()->SetIsOnWithoutNotify(true);
        for (int other = 0; other < Notice::Count(); ++other) {
            if (other != index) {
                if (const Handle<Node> off = DotRoot->Find(std::to_string(other))) {
                    off->GetComponent<Toggle>()->SetIsOnWithoutNotify(false);
                }
            }
        }
    }
}

void ControlSlider::OnDot(int index) {
    if (index == CurIndex) {
        return;
    }
    UpdateSlots();
    Shifted = 0;
    StopTasks();
    // Just beyond the twelfth of a width at which Snap turns a page: with a width of 480 it is 41
    // against 40. The chosen page sits right beside the middle one, so even a jump over several
    // pages slides by one.
    const float nudge = ViewWidth() / 12 + 1;
    if (index < CurIndex) {
        ReplaceLeft(index);
        Snap(nudge);
    } else {
        ReplaceRight(index);
        Snap(-nudge);
    }
}

}  // namespace qf::Vusk::Notice
