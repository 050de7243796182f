// Registration of the engine's own components with their editor fields and operations.
#include "engine/Camera.h"
#include "engine/Registry.h"
#include "engine/RenderTarget.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Behaviours.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RuledLines.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Fills the global Registry with the engine's component types. Camera, Image, RectMask and Button
// are described here as chains that pair a name with a member pointer; the calls after them do the
// same job for their own parts. It has to run before anything looks up one of these types by name.
void RegisterEngineComponents() {
    Registry& r = Registry::Get();
    // Camera::Register makes this same chain of three fields, so the two lists have to change
    // together.
    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fitDesign", &Camera::m_fitDesign)
        .Field("background", &Camera::m_background);
    r.Register<Image>("Image")
        .Field("sprite", &Image::m_sprite)
        .Field("color", &Image::m_color)
        .Field("raycastTarget", &Image::m_raycastTarget)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Op("SetNativeSize", &Image::SetNativeSize);
    // Registered by name alone, with no fields.
    r.Register<RectMask>("RectMask");
    // "pressed" goes in through State, apart from the six values given as Fields.
    r.Register<Button>("Button")
        .Field("onClick", &Button::m_onClick)
        .Field("interactable", &Button::m_interactable)
        .Field("targetGraphic", &Button::m_targetGraphic)
        .Field("normalColor", &Button::m_normalColor)
        .Field("pressedColor", &Button::m_pressedColor)
        .Field("disabledColor", &Button::m_disabledColor)
        .State("pressed", &Button::m_pressed)
        .Op("Click", &Button::Click);
    RegisterBehaviourComponents();
    RegisterAnimComponents();
    RegisterEventTrigger();
    RegisterScrollRect();
    RegisterTextComponents();
    RegisterAudioComponents();
    RegisterRawImage();
    RegisterRenderTexture();
    RuledLines::Register();
}

}  // namespace engine
