// The engine's component classes and automation words, registered in one list.
#include "engine/AutomationHooks.h"
#include "engine/Camera.h"
#include "engine/Registry.h"
#include "engine/RenderTarget.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/RubyAnchor.h"
#include "engine/text/Text.h"
#include "engine/ui/Behaviours.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RuledLines.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// Runs through the Register function of each listed class and then adds the automation words, all
// on the first call only. The static flag lives as long as the process, so a repeated call returns
// before touching the registry. A further engine component joins by getting its own line here.
void RegisterEngineComponents() {
    static bool done = false;  // fixtures call it for every test
    if (done) return;
    // Set before the list runs, so a nested call would return at once instead of starting the list
    // again.
    done = true;
    Camera::Register();
    Image::Register();
    RectMask::Register();
    Button::Register();
    ActiveSwitch::Register();
    SpriteCycler::Register();
    TabGroup::Register();
    DragMover::Register();
    Animator::Register();
    AnimatorParameter::Register();
    EventTrigger::Register();
    ScrollRect::Register();
    Text::Register();
    RubyAnchor::Register();
    AudioSource::Register();
    RawImage::Register();
    RenderTexture::Register();
    RuledLines::Register();
    KeyShortcut::Register();
    automation::RegisterEngineWords();
}

}  // namespace engine
