// Small general behaviours that scenes wire up without code: showing and hiding objects, cycling a
// picture, moving an object by dragging it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Math.h"

namespace engine {

class Image;
class Object;

// Shows, hides or toggles a target object (itself when none is set).
class ActiveSwitch : public Component {
public:
    static void Register();
    void Show();
    void Hide();
    void Toggle();
    Object* m_target = nullptr;
};

// Steps an image through a list of sprites.
class SpriteCycler : public Component {
public:
    static void Register();
    void Next();
    void Select(int index);
    Image* m_image = nullptr;  // default: the image on the same object
    std::vector<std::string> m_sprites;
    int m_index = 0;
};

// Shows one page of a list and hides the others (tabs, wizard steps).
class TabGroup : public Component {
public:
    static void Register();
    void Start() override { Select(m_index); }
    void Select(int index);
    std::vector<Object*> m_pages;
    int m_index = 0;
};

// Moves its object with the pointer while dragged.
class DragMover : public Component {
public:
    static void Register();
    unsigned PointerEvents() const override {
        return PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag;
    }
    void OnPointer(PointerEventType type, const PointerEvent& e) override;

private:
    int m_drags = 0;  // state: finished drags
    bool m_dragging = false;
};

}  // namespace engine
