/*
 * Small components that change other objects or their own in response to named operations or
 * pointer events. Each Register gives the registry the fields, operations and state by name. The
 * two index-based ones ignore an index outside their list and keep the current selection.
 */
#include "engine/ui/Behaviours.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"

namespace engine {

void ActiveSwitch::Show() { (m_target ? m_target : GetObject())->SetActive(true); }
void ActiveSwitch::Hide() { (m_target ? m_target : GetObject())->SetActive(false); }
// Flips the object's own active flag, as ActiveSelf reports it.
void ActiveSwitch::Toggle() {
    Object* o = m_target ? m_target : GetObject();
    o->SetActive(!o->ActiveSelf());
}

void SpriteCycler::Next() {
    // Wraps to the start: with three sprites, index 2 goes to 3 % 3 = 0. The empty check also
    // prevents a modulo by zero.
    if (!m_sprites.empty()) Select((m_index + 1) % int(m_sprites.size()));
}

// The index is stored even when no image is found. Nothing here runs at start, so the image keeps
// its own sprite until the first Next or Select.
void SpriteCycler::Select(int index) {
    if (index < 0 || index >= int(m_sprites.size())) return;
    m_index = index;
    Image* img = m_image ? m_image : GetObject()->GetComponent<Image>();
    if (img) img->SetSprite(m_sprites[size_t(index)]);
}

// Start calls this with the stored index, so the scene's choice takes effect then. A null page is
// skipped but still occupies its index, and selecting it hides all the others.
void TabGroup::Select(int index) {
    if (index < 0 || index >= int(m_pages.size())) return;
    m_index = index;
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]) m_pages[i]->SetActive(int(i) == index);
}

void DragMover::OnPointer(PointerEventType type, const PointerEvent& e) {
    Object* o = GetObject();
    switch (type) {
    case PointerEventType::BeginDrag: m_dragging = true; break;
    // The delta is added to the current world position, so the object keeps its offset from the
    // pointer instead of jumping to it.
    case PointerEventType::Drag: o->SetWorldPosition(o->WorldPosition() + e.delta); break;
    case PointerEventType::EndDrag:
        m_dragging = false;
        ++m_drags;
        break;
    default: break;
    }
}

void ActiveSwitch::Register() {
    Registry::Get()
        .Register<ActiveSwitch>("ActiveSwitch")
        .Field("target", &ActiveSwitch::m_target)
        .Op("Show", &ActiveSwitch::Show)
        .Op("Hide", &ActiveSwitch::Hide)
        .Op("Toggle", &ActiveSwitch::Toggle);
}

void SpriteCycler::Register() {
    Registry::Get()
        .Register<SpriteCycler>("SpriteCycler")
        .Field("image", &SpriteCycler::m_image)
        .Field("sprites", &SpriteCycler::m_sprites)
        .Field("index", &SpriteCycler::m_index)
        .Op("Next", &SpriteCycler::Next)
        .Op("Select", &SpriteCycler::Select);
}

void TabGroup::Register() {
    Registry::Get()
        .Register<TabGroup>("TabGroup")
        .Field("pages", &TabGroup::m_pages)
        .Field("index", &TabGroup::m_index)
        .Op("Select", &TabGroup::Select);
}

void DragMover::Register() {
    Registry::Get()
        .Register<DragMover>("DragMover")
        .State("drags", &DragMover::m_drags)
        .State("dragging", &DragMover::m_dragging);
}

}  // namespace engine
