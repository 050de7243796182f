/*
 * Drives a view from three tables: links, flag-driven objects and compartments. Entering the view
 * redraws its objects from the game's flags and may leave one compartment pending in m_phase,
 * which Update opens after a delay. A tap is offered to the compartments first, then to the links,
 * and the OK sound is the fallback. Derived patterns such as ItemPlacement use m_phase for their
 * own steps, and their Update does not run the compartment step.
 */
#include "game/rooms/RoomView.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "game/ItemListHost.h"

using rooms::Compartment;
using rooms::FlagShow;
using rooms::RoomLink;

engine::Object* RoomView::FieldObject(const std::string& field) const {
    engine::Object* o = engine::Registry::Get().ObjectField(*this, field);
    if (!o && !field.empty())
        engine::Log(GetObject()->Path() + ": the house map names '" + field + "', which is no set field");
    return o;
}

void RoomView::StartDraw() {
    QuizBG::StartDraw();
    DrawShows();
    DrawCompartments();
}

void RoomView::DrawShows() {
    for (const FlagShow& s : m_shows) {
        engine::Object* o = FieldObject(s.object);
        // A flag of -1 starts as shown; the clear rule below can only hide. With whenSet false,
        // flag 12 shows the object until 12 is set.
        bool on = s.flag < 0 || IsFlag(s.flag) == s.whenSet;
        if ((s.clear == 1 && IsClear()) || (s.clear == 2 && !IsClear())) on = false;
        if (on && s.placed) SetDrawObject(o);
        else SetActive(o, on);
    }
}

bool RoomView::IsLinkBlocked(const RoomLink& link) const {
    if (link.afterClearOnly && !IsClear()) return true;
    const std::vector<int>& flags = IsClear() ? link.blockedAfter : link.blockedBefore;
    // Without this an empty list would fall through the loop and count as blocked. For the list 3,
    // 7 the link still leads on while only 3 is set.
    if (flags.empty()) return false;
    for (int f : flags)
        if (!IsFlag(f)) return false;
    return true;
}

bool RoomView::LinkClick(int no) {
    for (const RoomLink& link : m_links) {
        // The first link with the number decides; a blocked one still claims the tap, so no
        // fallback sound follows.
        if (link.no != no) continue;
        if (!IsLinkBlocked(link)) GoTo(link.to);
        return true;
    }
    return false;
}

void RoomView::OnClick(int no) {
    if (CompartmentClick(no) || LinkClick(no)) return;
    if (m_otherTapSound) OkSe();
}

// The call is virtual, so a derived OnClick(int) also receives the unnumbered tap, as -1.
void RoomView::OnClick() { OnClick(-1); }

void RoomView::Update(float dt) { CompartmentStep(dt); }

// --- compartments ---

bool RoomView::IsUnlocked(const Compartment& c) const { return c.unlockFlag < 0 || IsFlag(c.unlockFlag); }
bool RoomView::IsTaken(const Compartment& c) const { return IsFlag(c.takenFlag); }

// Without a lock flag nothing opens by itself; the opened flag stops a repeat on later entries.
bool RoomView::NeedsOpening(const Compartment& c) const {
    return c.unlockFlag >= 0 && IsFlag(c.unlockFlag) && !IsFlag(c.openedFlag);
}

void RoomView::MarkOpened(const Compartment& c) { SetFlag(c.openedFlag); }

void RoomView::TakeFrom(const Compartment& c) {
    engine::Object* picture = FieldObject(c.itemObject);
    // The card path returns early: TakeCard gets the flag and the picture, and no item is given.
    if (c.item == ItemListHost::ITEM_ID_CARD) {
        TakeCard(c.takenFlag, picture);
        return;
    }
    SetFlag(c.takenFlag);
    SetActive(picture, false);
    GiveItem(c.item);
    StartSaveData();
}

void RoomView::ShowOpen(const Compartment& c, bool open) { SetActive(FieldObject(c.open), open); }

const Compartment* RoomView::CompartmentIndex(int index) const {
    for (const Compartment& c : m_compartments)
        if (c.index == index) return &c;
    return nullptr;
}

void RoomView::DrawCompartments() {
    // Leaves m_phase untouched here, which ItemPlacement's m_keepPhaseOnDraw relies on.
    if (m_compartments.empty()) return;
    m_phase = 0;
    m_timer = 0;
    m_openFlag = 0;
    for (const Compartment& c : m_compartments) {
        ShowOpen(c, false);
        SetActive(FieldObject(c.itemObject), !IsTaken(c));
    }
    // If several are due, the last in the table wins and the others wait for a later entry.
    for (const Compartment& c : m_compartments)
        if (NeedsOpening(c)) m_phase = c.index;
}

bool RoomView::CompartmentStep(float dt) {
    const Compartment* c = m_phase > 0 ? CompartmentIndex(m_phase) : nullptr;
    if (!c) return false;
    m_timer += dt;
    // With frames of 0.2 s the timer reads 0.2, 0.4, 0.6, so the third frame opens it.
    if (!Reached(m_timer, OPEN_DELAY)) return true;
    PlaySe(c->openSe);
    // Must copy the index before m_phase is cleared below.
    m_openFlag = m_phase;
    ShowOpen(*c, true);
    MarkOpened(*c);
    StartSaveData();
    Block(false);
    m_phase = 0;
    return false;
}

bool RoomView::CompartmentClick(int no) {
    const Compartment* found = nullptr;
    // There is no early exit, so the last compartment with this number is the one tapped.
    for (const Compartment& c : m_compartments)
        if (c.no == no) found = &c;
    if (!found) return false;
    const Compartment& c = *found;
    if (c.afterClearOnly && !IsClear()) return true;
    const bool quiet = c.openSe < 0;  // without sounds of its own every act ends with the OK sound
    // An open compartment takes two taps: the first takes the item, the next closes it.
    if (m_openFlag == c.index) {
        if (IsTaken(c)) {
            PlaySe(c.closeSe);
            m_openFlag = 0;
            ShowOpen(c, false);
            if (quiet) OkSe();
        } else {
            TakeFrom(c);
            OkSe();
        }
    } else if (IsUnlocked(c)) {
        if (IsTaken(c)) return true;
        PlaySe(c.openSe);
        m_openFlag = c.index;
        // Only one compartment is open at a time, so opening this one shuts the others.
        for (const Compartment& other : m_compartments) ShowOpen(other, &other == &c);
        if (quiet) OkSe();
    } else if (c.lockView > 0) {
        GoTo(c.lockView);
    }
    return true;
}

void RoomView::Register() {
    engine::Registry::Get()
        .Register<RoomView>("RoomView")
        .Base("QuizBG")
        .Field("links", &RoomView::m_links)
        .Field("shows", &RoomView::m_shows)
        .Field("compartments", &RoomView::m_compartments)
        .Field("otherTapSound", &RoomView::m_otherTapSound)
        .State("m_phase", &RoomView::m_phase)
        .State("m_timer", &RoomView::m_timer)
        .State("m_openFlag", &RoomView::m_openFlag);
}
