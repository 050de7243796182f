// RoomView: a view made of data: link hotspots, objects its flags show, and compartments (drawers,
// shelves, covers, pots) that open by their lock or by a tap. Most views are only values for it;
// views with a mechanism of their own derive from it or from a pattern built on it.
#pragma once

#include <string>
#include <vector>

#include "game/QuizBG.h"
#include "game/rooms/RoomData.h"

class RoomView : public QuizBG {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;
    void OnClick() override;

    std::vector<rooms::RoomLink> m_links;
    std::vector<rooms::FlagShow> m_shows;
    std::vector<rooms::Compartment> m_compartments;
    bool m_otherTapSound = true;  // a hotspot the view has no use for plays the OK sound

    int m_phase = 0;  // compartments: the one opening by itself; other patterns: their step
    float m_timer = 0;
    int m_openFlag = 0;  // the open compartment, 0 none

    static constexpr float OPEN_DELAY = 0.5f;

protected:
    // The object a reference field of the view names (the house map's values name fields).
    engine::Object* FieldObject(const std::string& field) const;

    // True when `no` is a link of the view (whether or not it acted).
    bool LinkClick(int no);
    bool IsLinkBlocked(const rooms::RoomLink& link) const;
    void DrawShows();

    // Compartments: reset, pictures, and the one that opens by itself. Called by StartDraw.
    void DrawCompartments();
    // True when `no` taps a compartment.
    bool CompartmentClick(int no);
    // The opening after a solved lock; true while one is pending.
    bool CompartmentStep(float dt);
    const rooms::Compartment* CompartmentIndex(int index) const;

    // Hooks for views whose compartment changes with the game's state.
    virtual bool IsUnlocked(const rooms::Compartment& c) const;
    virtual bool IsTaken(const rooms::Compartment& c) const;
    virtual bool NeedsOpening(const rooms::Compartment& c) const;
    virtual void MarkOpened(const rooms::Compartment& c);
    // Takes what lies inside: its flag, its picture hidden, the item given or the card counted; a save.
    virtual void TakeFrom(const rooms::Compartment& c);
    void ShowOpen(const rooms::Compartment& c, bool open);
};
