// The engine's words of the automation language: frames and time, taps and drags, bound
// operations, expectations, screenshots, dumps and frame reports; the conditions on scenes,
// objects, texts, registered fields, data files, the log, opened links and quitting.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/AutomationHooks.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine::automation {

namespace {

using Args = std::vector<std::string>;

// The whole string has to be a number, so "12x" fails. The empty string needs its own test because
// strtol then stops at the terminator, just as after a full match.
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    out = int(v);
    return true;
}

// Unlike ParseInt, this writes out even when it returns false, so callers must not use the value
// after a failure.
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && !*end;
}

// A plain file name of the data folder: no folders, no way out of it.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// Commands search the world they drive; conditions, which have no driver, the current one.
Object* FindObject(Driver& d, const std::string& path) { return d.GetEngine().GetWorld().FindIncludingInactive(path); }
// Without a current world this answers like a missing object, so conditions can be asked before a
// world exists.
Object* FindObject(const std::string& path) {
    World* w = World::Current();
    return w ? w->FindIncludingInactive(path) : nullptr;
}

std::string Joined(const Args& words) {
    std::string text;
    for (auto& s : words) text += (text.empty() ? "" : " ") + s;
    return text;
}

// ---------------------------------------------------------------- commands

Step Frames(const Args& a, Driver& d, std::string& msg) {
    // The commands here read their required arguments unchecked, so the caller must have tested
    // the count against the usage first.
    int n;
    if (!ParseInt(a[0], n) || n < 0) {
        msg = "frames wants a count";
        return Step::Error;
    }
    // "frames 3" continues at 0, 1 and 2 frames taken and is done at 3; "frames 0" is done at
    // once.
    return d.frames < n ? Step::Continue : Step::Done;
}

Step Wait(const Args& a, Driver& d, std::string& msg) {
    float s;
    if (!ParseFloat(a[0], s)) {
        msg = "wait wants seconds";
        return Step::Error;
    }
    // At least one frame passes, even for "wait 0".
    if (d.frames == 0) return Step::Continue;
    // The small tolerance absorbs rounding in the summed frame times: 0.499995 s elapsed already
    // satisfies "wait 0.5" instead of costing another frame.
    return d.GetEngine().Time() - d.startTime + 1e-5f < s ? Step::Continue : Step::Done;
}

// Done means that the tap is queued, not that the game has seen it; the press and release play in
// the frames that follow. The search includes inactive objects, so finding one doesn't show that
// it can react.
Step Tap(const Args& a, Driver& d, std::string& msg) {
    Object* o = FindObject(d, a[0]);
    if (!o) {
        msg = "no object '" + a[0] + "'";
        return Step::Error;
    }
    d.Tap(o);
    return Step::Done;
}

Step TapXY(const Args& a, Driver& d, std::string& msg) {
    float x, y;
    if (!ParseFloat(a[0], x) || !ParseFloat(a[1], y)) {
        msg = "tapxy wants two numbers";
        return Step::Error;
    }
    // Script coordinates are design coordinates; TapWorld takes world points and does the step to
    // pixels itself.
    d.TapWorld(DesignToWorld({x, y}));
    return Step::Done;
}

Step Drag(const Args& a, Driver& d, std::string& msg) {
    // The last value is the duration, 0.3 s unless given. The usage allows at most five arguments,
    // which keeps the loop inside the array.
    float v[5] = {0, 0, 0, 0, 0.3f};
    for (size_t i = 0; i < a.size(); ++i)
        if (!ParseFloat(a[i], v[i])) {
            msg = "drag wants numbers";
            return Step::Error;
        }
    // Both ends become pixels now, so a camera that moves during the drag doesn't bend the
    // pointer's path.
    Vec2 from = d.WorldToPixels(DesignToWorld({v[0], v[1]})), to = d.WorldToPixels(DesignToWorld({v[2], v[3]}));
    // The default 0.3 s makes 18 moves in a window, and 15 headless with a fixed frame time of
    // 0.02 s. The lower bounds prevent a division by zero and leave at least one move for a
    // duration of 0.
    const EngineOptions& o = d.GetEngine().Options();
    // Headless frames last the fixed frame time; in a window, about a sixtieth of a second.
    int steps = o.headless ? std::max(1, int(std::lround(v[4] / std::max(1e-4f, o.fixedDt))))
                           : std::max(1, int(std::lround(v[4] * 60)));
    // Press and release are steps of their own around the moves, so 18 moves take 20 frames.
    d.FeedInput([from](Input& in) {
        in.MouseMove(from);
        in.MouseButton(0, true);
    });
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last fraction exactly 1, so the pointer is at the end point
        // before the button goes up. Four steps give 0.25, 0.5, 0.75 and 1.
        Vec2 p = from + (to - from) * (float(i) / float(steps));
        d.FeedInput([p](Input& in) { in.MouseMove(p); });
    }
    d.FeedInput([to](Input& in) { in.MouseButton(0, false); });
    return Step::Done;
}

// Runs the operation directly on the component, without pointer input and within this call. An
// omitted integer is passed as 0.
Step Call(const Args& a, Driver& d, std::string& msg) {
    Object* o = FindObject(d, a[0]);
    if (!o) {
        msg = "no object '" + a[0] + "'";
        return Step::Error;
    }
    int arg = 0;
    if (a.size() > 2 && !ParseInt(a[2], arg)) {
        msg = "the argument must be an integer";
        return Step::Error;
    }
    Component* c = Registry::Get().FindOpTarget(*o, a[1]);
    if (!c) {
        msg = "'" + a[0] + "' has no operation '" + a[1] + "'";
        return Step::Error;
    }
    Registry::Get().Call(*c, a[1], arg);
    return Step::Done;
}

// Checks once, without waiting. A false condition is Failed, while a malformed one is Error and
// keeps the message that Evaluate wrote.
Step Expect(const Args& a, Driver&, std::string& msg) {
    std::optional<bool> v = Evaluate(a, msg);
    if (!v) return Step::Error;
    if (*v) return Step::Done;
    msg = "expected " + Joined(a);
    return Step::Failed;
}

Step Until(const Args& a, Driver& d, std::string& msg) {
    // The line is split and evaluated afresh every frame. The condition comes before the time
    // test, so one that turns true just as the limit passes still succeeds.
    float limit;
    Args cond = SplitUntil(a, limit);
    std::optional<bool> v = Evaluate(cond, msg);
    if (!v) return Step::Error;
    if (*v) return Step::Done;
    // Frames run faster than real time headless, while loads on the workers take real time: a wait
    // ends in failure only once both its frame time and as much real time have passed.
    if (d.GetEngine().Time() - d.startTime > limit && WallSeconds() - d.startWall > limit) {
        msg = "timed out after " + std::to_string(int(limit)) + " s waiting for " + Joined(cond);
        return Step::Failed;
    }
    return Step::Continue;
}

Step Screenshot(const Args& a, Driver& d, std::string& msg) {
    Engine& e = d.GetEngine();
    // Lets pending loads finish so that their results can be in the picture, but only for a
    // bounded number of frames, so a load that never ends can't block the script.
    if (e.LoadsPending() && d.frames < Engine::SCREENSHOT_WAIT_FRAMES) return Step::Continue;
    if (!e.GetRenderer()) {
        msg = "no renderer for a screenshot";
        return Step::Error;
    }
    if (!e.WriteScreenshot(a[0])) {
        msg = "cannot write " + a[0];
        return Step::Failed;
    }
    return Step::Done;
}

Step FrameTimes(const Args& a, Driver& d, std::string&) {
    Engine& e = d.GetEngine();
    std::string label = a.empty() ? "" : a[0] + ": ";
    std::printf("%s%s\n", label.c_str(), e.FrameTimeReport(d.framesReported).c_str());
    std::fflush(stdout);
    // Advanced only after the report has used the old value, so the next report starts where this
    // one ended: after 120 frames it begins at index 120.
    d.framesReported = e.FrameTimes().size();
    return Step::Done;
}

// Appends one line for the object and then its children in order, each a level deeper.
void DumpObject(const Object& o, int depth, std::string& out) {
    char buf[160];
    Vec2 c = WorldToDesign(o.WorldCenter());
    // The "%*s" with an empty string prints only the indent, 6 spaces at depth 3. A head longer
    // than 159 characters is cut to fit the buffer; the components are appended to the string and
    // aren't limited by it.
    std::snprintf(buf, sizeof buf, "%*s%s [%s] at (%.0f, %.0f) size %.0f x %.0f", depth * 2, "", o.Name().c_str(),
                  o.ActiveInHierarchy() ? "active"
                  : o.ActiveSelf()      ? "hidden by parent"
                                        : "inactive",
                  c.x, c.y, o.Size().x, o.Size().y);
    out += buf;
    for (auto& comp : o.Components()) {
        const auto* info = Registry::Get().InfoOf(*comp);
        // A component whose type isn't in the registry shows as "?".
        out += " " + (info ? info->name : std::string("?"));
        std::string t = comp->DisplayText();
        if (!t.empty()) out += " \"" + t + "\"";
    }
    out += "\n";
    for (auto& ch : o.Children()) DumpObject(*ch, depth + 1, out);
}

Step Dump(const Args& a, Driver& d, std::string& msg) {
    // The text is collected first and written in one go. Without a path the roots start at depth
    // 1, below their scene's line.
    std::string out;
    if (!a.empty()) {
        Object* from = FindObject(d, a[0]);
        if (!from) {
            msg = "no object '" + a[0] + "'";
            return Step::Error;
        }
        DumpObject(*from, 0, out);
    } else {
        for (auto& s : d.GetEngine().GetWorld().Scenes()) {
            out += "scene " + s->Name() + "\n";
            for (auto& r : s->Roots()) DumpObject(*r, 1, out);
        }
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    return Step::Done;
}

// Pre-places a file of the data folder (a damaged save, say) before the game reads it.
Step PutFile(const Args& a, Driver&, std::string& msg) {
    int size;
    // The size is bounded to 1048576 bytes before anything is allocated; 0 is allowed and makes an
    // empty file.
    if (!ParseInt(a[1], size) || size < 0 || size > (1 << 20)) {
        msg = "putfile wants a file name and a size in bytes";
        return Step::Error;
    }
    if (!PlainFileName(a[0])) {
        msg = "putfile wants a plain file name of the data folder";
        return Step::Error;
    }
    // An existing file is replaced. The name is appended directly, so DataDir() has to end with a
    // separator.
    std::ofstream out(platform::DataDir() + a[0], std::ios::binary | std::ios::trunc);
    std::string bytes(size_t(size), '\x5a');
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        msg = "cannot write " + a[0];
        return Step::Failed;
    }
    return Step::Done;
}

// ---------------------------------------------------------------- conditions

std::optional<bool> SceneLoaded(const Args& a, std::string&) {
    World* w = World::Current();
    Scene* s = w ? w->FindScene(a[0]) : nullptr;
    // The root scene doesn't count as loaded, even when its name is asked for. A found scene
    // implies a world, so w isn't null in the second test.
    return s != nullptr && s != w->RootScene();
}

// A missing object counts as not active, so "inactive PATH" also holds when nothing has that path.
bool IsActive(const std::string& path) {
    Object* o = FindObject(path);
    return o && o->ActiveInHierarchy();
}

std::optional<bool> HasText(const Args& a, bool whole) {
    Object* o = FindObject(a[0]);
    // False rather than an error, so "until text" can wait for an object that doesn't exist yet.
    if (!o) return false;
    for (auto& comp : o->Components()) {
        std::string t = comp->DisplayText();
        // A component that neither has text nor draws is skipped; otherwise it would match an
        // empty expected text.
        if (t.empty() && !comp->Draws()) continue;
        if (whole ? t == a[1] : t.find(a[1]) != std::string::npos) return true;
    }
    return false;
}

std::optional<bool> FieldIs(const Args& a, std::string& error) {
    // The first dot separates type and field. Both are looked up before the object, so a misspelt
    // name is an error at once, even while the object is missing, and "until" doesn't wait out its
    // limit.
    auto dot = a[1].find('.');
    if (dot == std::string::npos) {
        error = "field wants TYPE.FIELD";
        return std::nullopt;
    }
    std::string type = a[1].substr(0, dot), field = a[1].substr(dot + 1);
    const TypeInfo* info = Registry::Get().Find(type);
    if (!info) {
        error = "unknown component type '" + type + "'";
        return std::nullopt;
    }
    const FieldInfo* f = info->FindField(field);
    if (!f) {
        error = "'" + type + "' has no field '" + field + "'";
        return std::nullopt;
    }
    Object* o = FindObject(a[0]);
    if (!o) return false;
    for (auto& comp : o->Components()) {
        const TypeInfo* ci = Registry::Get().InfoOf(*comp);
        // The first component of exactly this type decides; further ones of the same type aren't
        // compared.
        if (!ci || ci->name != type) continue;
        std::string v = f->toString(*comp);
        float x, y;
        // Floats compare as numbers within 0.001, so "2.50" matches 2.5. Other kinds, and values
        // that don't parse, must match as text.
        if (f->kind == "float" && ParseFloat(v, x) && ParseFloat(a[2], y)) return std::fabs(x - y) < 1e-3f;
        return v == a[2];
    }
    return false;
}

std::optional<bool> FileOfSize(const Args& a, std::string& error) {
    int size;
    if (!ParseInt(a[1], size)) {
        error = "file wants a size in bytes";
        return std::nullopt;
    }
    if (!PlainFileName(a[0])) {
        error = "file wants a plain file name of the data folder";
        return std::nullopt;
    }
    // With an error code a missing file gives false instead of an exception. The test of ec is
    // needed because a failed call returns the largest value, which a size of -1 would equal after
    // the cast.
    std::error_code ec;
    auto s = std::filesystem::file_size(platform::DataDir() + a[0], ec);
    return !ec && s == uintmax_t(size);
}

std::optional<bool> UrlOpened(const Args& a, std::string&) {
    // A part of the address is enough, and any entry of the list may match, not just the latest.
    for (auto& u : platform::OpenedURLs())
        if (u.find(a[0]) != std::string::npos) return true;
    return false;
}

}  // namespace

void RegisterEngineWords() {
    // A second pass would report every word as registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    // The usage strings are working data: the argument counts are read from them, and the
    // functions index by those counts. Change both together.
    RegisterCommand("frames N", Frames);
    RegisterCommand("wait S", Wait);
    RegisterCommand("tap PATH", Tap);
    RegisterCommand("tapxy X Y", TapXY);
    RegisterCommand("drag X1 Y1 X2 Y2 [S]", Drag);
    RegisterCommand("call PATH OPERATION [INT]", Call);
    RegisterCommand("expect COND", Expect);
    // COND removes the upper limit, so the count test can't find the optional seconds; SplitUntil
    // separates them.
    RegisterCommand("until COND [S]", Until);
    RegisterCommand("screenshot FILE", Screenshot);
    RegisterCommand("dump [PATH]", Dump);
    RegisterCommand("frametimes [LABEL]", FrameTimes);
    RegisterCommand("putfile NAME SIZE", PutFile);

    RegisterCondition("scene NAME", SceneLoaded);
    RegisterCondition("active PATH", [](const Args& a, std::string&) -> std::optional<bool> { return IsActive(a[0]); });
    RegisterCondition("inactive PATH",
                      [](const Args& a, std::string&) -> std::optional<bool> { return !IsActive(a[0]); });
    // The quoted placeholder counts as one argument, so a text with spaces has to arrive as a
    // single word.
    RegisterCondition("text PATH \"…\"", [](const Args& a, std::string&) { return HasText(a, true); });
    RegisterCondition("text-contains PATH \"…\"", [](const Args& a, std::string&) { return HasText(a, false); });
    RegisterCondition("field PATH TYPE.FIELD VALUE", FieldIs);
    RegisterCondition("file NAME SIZE", FileOfSize);
    RegisterCondition("log \"…\"",
                      [](const Args& a, std::string&) -> std::optional<bool> { return LogContains(a[0]); });
    RegisterCondition("url \"…\"", UrlOpened);
    RegisterCondition("quit", [](const Args&, std::string&) -> std::optional<bool> {
        // Without a current engine the answer is false, not an error.
        Engine* e = Engine::Current();
        return e && e->QuitRequested();
    });
}

}  // namespace engine::automation
