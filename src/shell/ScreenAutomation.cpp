/*
 * Adds one command and five conditions to the automation driver, all reading the live world when
 * they are evaluated. The conditions return true or false for an answer and an empty optional with
 * an error text when the question itself is malformed or cannot be asked. The visibility
 * conditions share two helpers that walk up the parents to apply masks: one tests a single point,
 * the other the corners of a rectangle.
 */
#include "shell/ScreenAutomation.h"

#include <filesystem>

#include "engine/AutomationHooks.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "shell/MainSceneClass.h"

namespace {
// A graphic the player can see at that point: not see-through, not an empty text, not masked away.
bool SeenAt(const engine::Object& o, engine::Vec2 world) {
    if (!o.ContainsWorldPoint(world)) return false;
    // Only ancestors clip. The object's own clipping component does not hide its own graphic.
    for (const engine::Object* p = o.Parent(); p; p = p->Parent())
        for (auto& c : p->Components())
            if (c->ClipsChildren() && c->IsActiveAndEnabled() && !p->ContainsWorldPoint(world)) return false;
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<const engine::Graphic*>(c.get());
        // One visible graphic is enough, so a faded or disabled one is passed over and the search
        // goes on.
        if (!g || !g->IsActiveAndEnabled() || g->DrawColor().a < 0.01f) continue;
        if (auto* t = dynamic_cast<const engine::Text*>(g); t && t->GetText().empty()) continue;
        return true;
    }
    return false;
}

// The object's whole rectangle lies on the design area and inside every mask above it.
bool WhollyShown(const engine::Object& o) {
    const engine::Rect r = o.LocalRect();
    const engine::Affine t = o.WorldTransform();
    // A hair inside the corners, so that edges shared with a mask count as inside.
    const float e = 0.5f;
    const engine::Vec2 corners[4] = {t.Apply({r.x + e, r.y + e}), t.Apply({r.x + r.w - e, r.y + e}),
                                     t.Apply({r.x + e, r.y + r.h - e}), t.Apply({r.x + r.w - e, r.y + r.h - e})};
    for (const engine::Vec2& c : corners) {
        // The design area is 540 by 960 around the world origin. An unscaled object 540 wide at x
        // = 0 has its inset corners at 269.5 and passes; moved by 1 it reaches 270.5 and fails.
        if (c.x < -270 || c.x > 270 || c.y < -480 || c.y > 480) return false;
        for (const engine::Object* p = o.Parent(); p; p = p->Parent())
            for (auto& comp : p->Components())
                if (comp->ClipsChildren() && comp->IsActiveAndEnabled() && !p->ContainsWorldPoint(c)) return false;
    }
    return true;
}

// An object counts as within itself. A null object is within nothing, which "ontop" relies on when
// no graphic was hit.
bool Within(const engine::Object* o, const engine::Object* root) {
    for (; o; o = o->Parent())
        if (o == root) return true;
    return false;
}

// "nextscene NAME": the root controller switches to that scene, as a scene controller's
// NextScene would (test scenes such as the memo test scene have no way in from the title).
engine::automation::Step NextSceneCommand(const std::vector<std::string>& args, engine::automation::Driver&,
                                          std::string& message) {
    if (args.size() != 1) {
        message = "nextscene wants one scene name";
        return engine::automation::Step::Error;
    }
    engine::World* w = engine::World::Current();
    // Looked up by name with inactive objects included, so a switched-off camera object still
    // leads to the root controller.
    engine::Object* cam = w ? w->FindIncludingInactive("MainSceneCamera") : nullptr;
    MainSceneClass* root = cam ? cam->GetComponent<MainSceneClass>() : nullptr;
    if (!root) {
        message = "nextscene: no root controller (start from the scene Main)";
        return engine::automation::Step::Error;
    }
    root->NextScene(args[0]);
    return engine::automation::Step::Done;
}
}  // namespace

void RegisterScreenAutomation() {
    engine::automation::RegisterCommand("nextscene NAME", NextSceneCommand);
    using Args = std::vector<std::string>;
    engine::automation::RegisterCondition("nofile NAME", [](const Args& a, std::string& error) -> std::optional<bool> {
        // Slashes and ".." are refused, so that the name stays directly in the data folder.
        if (a.size() != 1 || a[0].find('/') != std::string::npos || a[0].find("..") != std::string::npos) {
            error = "nofile wants one plain file name of the data folder";
            return std::nullopt;
        }
        // With the error code the check does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        return !std::filesystem::exists(engine::platform::DataDir() + a[0], ec);
    });
    // The voice channel plays the clip of that name ("boy01"); "-" for silence.
    engine::automation::RegisterCondition("voice NAME", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1) {
            error = "voice wants one clip name, or - for none";
            return std::nullopt;
        }
        engine::World* w = engine::World::Current();
        engine::Object* o = w ? w->FindIncludingInactive("MainSceneCamera") : nullptr;
        MainSceneClass* main = o ? o->GetComponent<MainSceneClass>() : nullptr;
        if (!main) {
            error = "voice: no root controller";
            return std::nullopt;
        }
        const std::string playing = main->Channels().VoiceClipName();
        // "-" asks for an empty name, which VoiceClipName gives when the channel is silent.
        return a[0] == "-" ? playing.empty() : playing == a[0];
    });
    engine::automation::RegisterCondition("nourl \"…\"", [](const Args& a, std::string&) -> std::optional<bool> {
        // Searches by substring through the opened links, so a part of an address is enough to
        // make the condition false.
        for (const std::string& url : engine::platform::OpenedURLs())
            if (url.find(a[0]) != std::string::npos) return false;
        return true;
    });
    engine::automation::RegisterCondition("ontop PATH", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1) {
            error = "ontop wants one object path";
            return std::nullopt;
        }
        engine::World* w = engine::World::Current();
        engine::Object* target = w ? w->Find(a[0]) : nullptr;
        // A missing or hidden target is a plain false, not an error, so a script can wait for it
        // to appear.
        if (!target || !target->ActiveInHierarchy()) return false;
        const engine::Vec2 centre = target->WorldCenter();
        const engine::Object* top = nullptr;
        w->VisitDrawOrder(
            [&](engine::Object& o) {
                // Each later hit replaces the earlier one, so what remains is the graphic drawn
                // last at that point.
                if (SeenAt(o, centre)) top = &o;
                return true;
            },
            nullptr);
        // A hit on a child, such as the caption of a button, counts for the target too.
        return Within(top, target);
    });
    engine::automation::RegisterCondition("inview PATH", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1) {
            error = "inview wants one object path";
            return std::nullopt;
        }
        engine::World* w = engine::World::Current();
        engine::Object* target = w ? w->Find(a[0]) : nullptr;
        return target && target->ActiveInHierarchy() && WhollyShown(*target);
    });
}
