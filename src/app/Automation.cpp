#include "app/Automation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"

namespace app {

using engine::Object;
using engine::Vec2;
namespace automation = engine::automation;

std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (isspace(static_cast<unsigned char>(line[i]))) { ++i; continue; }
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size()) { w += line[i + 1]; i += 2; continue; }
                if (line[i] == '"') { closed = true; ++i; break; }
                w += line[i++];
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        }
        out.push_back(std::move(w));
    }
    return out;
}

namespace {
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end) return false;
    out = int(v);
    return true;
}
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && !*end;
}
}  // namespace

Automation::Automation(engine::Engine& engine) : m_engine(engine) {}

bool Automation::LoadFile(const std::string& path, std::string& error) {
    auto text = engine::ReadFileText(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    return LoadText(*text, path, error);
}

bool Automation::LoadText(const std::string& text, const std::string& name, std::string& error) {
    m_name = name;
    m_lines.clear();
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        auto words = SplitWords(raw, error);
        if (!words) {
            error = name + ":" + std::to_string(n) + ": " + error;
            return false;
        }
        if (!words->empty()) m_lines.push_back({n, std::move(*words)});
    }
    m_pc = 0;
    m_finished = m_lines.empty();
    return true;
}

void Automation::Fail(const Line& line, const std::string& what) {
    m_finished = true;
    m_exitCode = 1;
    m_message = m_name + ":" + std::to_string(line.number) + ": " + what;
}

void Automation::ScriptError(const Line& line, const std::string& what) {
    m_finished = true;
    m_exitCode = 2;
    m_message = m_name + ":" + std::to_string(line.number) + ": " + what;
}

Object* Automation::FindObject(const std::string& path) const {
    return m_engine.GetWorld().FindIncludingInactive(path);
}

Vec2 Automation::WorldToPixels(Vec2 world) const {
    engine::Renderer* r = m_engine.GetRenderer();
    return r ? r->WorldToBottomLeftPixel(world) : world;
}

void Automation::TapWorld(Vec2 world) {
    Vec2 px = WorldToPixels(world);
    m_input.push_back([px](engine::Input& in) {
        in.MouseMove(px);
        in.MouseButton(0, true);
    });
    m_input.push_back([](engine::Input& in) { in.MouseButton(0, false); });
}

void Automation::Tap(Object* obj) {
    if (obj) TapWorld(obj->WorldCenter());
}

void Automation::Step() {
    if (m_finished) return;
    if (!m_input.empty()) {
        m_input.front()(m_engine.GetInput());
        m_input.pop_front();
        return;
    }
    while (!m_finished && m_pc < m_lines.size()) {
        Result r = Execute(m_lines[m_pc]);
        if (r == Result::Wait || r == Result::Stop) return;
        ++m_pc;
        if (!m_input.empty()) return;  // the input starts next frame
    }
    if (m_pc >= m_lines.size()) m_finished = true;
}

void Automation::OnQuit() {
    while (!m_finished && m_pc < m_lines.size()) {
        const Line& line = m_lines[m_pc];
        const std::string& cmd = line.words[0];
        if ((cmd == "expect" || cmd == "until") && line.words.size() >= 2) {
            std::vector<std::string> cond(line.words.begin() + 1, line.words.end());
            if (cmd == "until" && cond.size() >= 2) {
                float s;
                if (ParseFloat(cond.back(), s) && cond[0] != "field" && cond[0] != "file") cond.pop_back();
            }
            std::string err;
            auto v = Evaluate(cond, err);
            if (!v) return ScriptError(line, err);
            if (!*v) return Fail(line, "the game quit before this held");
            ++m_pc;
            continue;
        }
        return Fail(line, "the game quit before this line");
    }
    m_finished = true;
}

Automation::Result Automation::Execute(const Line& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto need = [&](size_t n, const char* usage) {
        if (w.size() < n) {
            ScriptError(line, std::string("usage: ") + usage);
            return false;
        }
        return true;
    };

    if (cmd == "frames") {
        int n;
        if (!need(2, "frames N") || !ParseInt(w[1], n) || n < 0) {
            if (!m_finished) ScriptError(line, "frames wants a count");
            return Result::Stop;
        }
        if (!m_waiting) {
            m_waiting = true;
            m_waitFrames = n;
        }
        if (m_waitFrames > 0) {
            --m_waitFrames;
            return Result::Wait;
        }
        m_waiting = false;
        return Result::Next;
    }
    if (cmd == "wait") {
        float s;
        if (!need(2, "wait S") || !ParseFloat(w[1], s)) {
            if (!m_finished) ScriptError(line, "wait wants seconds");
            return Result::Stop;
        }
        if (!m_waiting) {
            m_waiting = true;
            m_waitStart = m_engine.Time();
            return Result::Wait;
        }
        if (m_engine.Time() - m_waitStart + 1e-5f < s) return Result::Wait;
        m_waiting = false;
        return Result::Next;
    }
    if (cmd == "tap") {
        if (!need(2, "tap PATH")) return Result::Stop;
        Object* o = FindObject(w[1]);
        if (!o) {
            ScriptError(line, "no object '" + w[1] + "'");
            return Result::Stop;
        }
        Tap(o);
        return Result::Next;
    }
    if (cmd == "tapxy") {
        float x, y;
        if (!need(3, "tapxy X Y") || !ParseFloat(w[1], x) || !ParseFloat(w[2], y)) {
            if (!m_finished) ScriptError(line, "tapxy wants two numbers");
            return Result::Stop;
        }
        // Design coordinates from the bottom-left corner of the 540 x 960 area.
        TapWorld({x - 270.0f, y - 480.0f});
        return Result::Next;
    }
    if (cmd == "drag") {
        float v[5] = {0, 0, 0, 0, 0.3f};
        if (!need(5, "drag X1 Y1 X2 Y2 [S]")) return Result::Stop;
        for (size_t i = 1; i < w.size() && i <= 5; ++i)
            if (!ParseFloat(w[i], v[i - 1])) {
                ScriptError(line, "drag wants numbers");
                return Result::Stop;
            }
        Vec2 a = WorldToPixels({v[0] - 270.0f, v[1] - 480.0f}), b = WorldToPixels({v[2] - 270.0f, v[3] - 480.0f});
        int steps = std::max(1, int(std::lround(v[4] / std::max(1e-4f, m_engine.Options().fixedDt))));
        if (!m_engine.Options().headless) steps = std::max(1, int(std::lround(v[4] * 60)));
        m_input.push_back([a](engine::Input& in) {
            in.MouseMove(a);
            in.MouseButton(0, true);
        });
        for (int i = 1; i <= steps; ++i) {
            Vec2 p = a + (b - a) * (float(i) / float(steps));
            m_input.push_back([p](engine::Input& in) { in.MouseMove(p); });
        }
        m_input.push_back([b](engine::Input& in) { in.MouseButton(0, false); });
        return Result::Next;
    }
    if (cmd == "call") {
        if (!need(3, "call PATH OPERATION [INT]")) return Result::Stop;
        Object* o = FindObject(w[1]);
        if (!o) {
            ScriptError(line, "no object '" + w[1] + "'");
            return Result::Stop;
        }
        int arg = 0;
        if (w.size() > 3 && !ParseInt(w[3], arg)) {
            ScriptError(line, "the argument must be an integer");
            return Result::Stop;
        }
        engine::Component* c = engine::Registry::Get().FindOpTarget(*o, w[2]);
        if (!c) {
            ScriptError(line, "'" + w[1] + "' has no operation '" + w[2] + "'");
            return Result::Stop;
        }
        engine::Registry::Get().Call(*c, w[2], arg);
        return Result::Next;
    }
    if (cmd == "expect" || cmd == "until") {
        if (!need(2, "expect COND")) return Result::Stop;
        std::vector<std::string> cond(w.begin() + 1, w.end());
        float limit = 10;
        if (cmd == "until") {
            // A trailing number is the time limit, unless the condition itself ends in one.
            static const std::map<std::string, size_t> arity = {
                {"scene", 1}, {"active", 1}, {"inactive", 1}, {"text", 2}, {"text-contains", 2}, {"field", 3},
                {"file", 2}, {"log", 1}, {"url", 1}, {"quit", 0}, {"flag", 1}, {"noflag", 1}, {"view", 1},
                {"item", 1}, {"noitem", 1}};
            auto it = arity.find(cond[0]);
            size_t n = it == arity.end() ? 1 : it->second;
            float s;
            if (cond.size() == n + 2 && ParseFloat(cond.back(), s)) {
                limit = s;
                cond.pop_back();
            }
        }
        std::string err;
        auto v = Evaluate(cond, err);
        if (!v) {
            ScriptError(line, err);
            return Result::Stop;
        }
        if (*v) {
            m_waiting = false;
            return Result::Next;
        }
        if (cmd == "expect") {
            std::string text;
            for (auto& s : cond) text += (text.empty() ? "" : " ") + s;
            Fail(line, "expected " + text);
            return Result::Stop;
        }
        if (!m_waiting) {
            m_waiting = true;
            m_waitStart = m_engine.Time();
        }
        if (m_engine.Time() - m_waitStart > limit) {
            std::string text;
            for (auto& s : cond) text += (text.empty() ? "" : " ") + s;
            Fail(line, "timed out after " + std::to_string(int(limit)) + " s waiting for " + text);
            return Result::Stop;
        }
        return Result::Wait;
    }
    if (cmd == "screenshot") {
        if (!need(2, "screenshot FILE")) return Result::Stop;
        // Pictures still being decoded would be missing: give them a few frames.
        if (!m_waiting) {
            m_waiting = true;
            m_waitFrames = 600;
        }
        if ((m_engine.Sprites().Pending() > 0 || m_engine.GetAssets().PendingCount() > 0) && m_waitFrames-- > 0)
            return Result::Wait;
        m_waiting = false;
        engine::Renderer* r = m_engine.GetRenderer();
        if (!r) {
            ScriptError(line, "no renderer for a screenshot");
            return Result::Stop;
        }
        m_engine.Draw();
        if (!r->SavePNG(w[1])) {
            Fail(line, "cannot write " + w[1]);
            return Result::Stop;
        }
        return Result::Next;
    }
    if (cmd == "frametimes") {
        // The frame-time report of the frames since the last report (or the start).
        const auto& all = m_engine.FrameTimes();
        std::vector<double> t(all.begin() + long(std::min(m_frameMark, all.size())), all.end());
        m_frameMark = all.size();
        std::sort(t.begin(), t.end());
        std::string label = w.size() > 1 ? w[1] + ": " : "";
        if (t.empty()) std::printf("%sno frames\n", label.c_str());
        else
            std::printf("%sframes: %zu, median frame CPU time %.3f ms, worst %.3f ms, total %.1f ms\n", label.c_str(),
                        t.size(), t[t.size() / 2] * 1000, t.back() * 1000,
                        std::accumulate(t.begin(), t.end(), 0.0) * 1000);
        std::fflush(stdout);
        return Result::Next;
    }
    if (cmd == "dump") {
        Object* from = nullptr;
        if (w.size() > 1) {
            from = FindObject(w[1]);
            if (!from) {
                ScriptError(line, "no object '" + w[1] + "'");
                return Result::Stop;
            }
        }
        std::fputs(Dump(from).c_str(), stdout);
        std::fflush(stdout);
        return Result::Next;
    }
    if (cmd == "putfile") {
        // Pre-places a file of the data folder (a damaged save, say) before the game reads it.
        int size;
        if (!need(3, "putfile NAME SIZE") || !ParseInt(w[2], size) || size < 0 || size > (1 << 20)) {
            if (!m_finished) ScriptError(line, "putfile wants a file name and a size in bytes");
            return Result::Stop;
        }
        if (w[1].empty() || w[1].find_first_of("/\\") != std::string::npos || w[1] == "." || w[1] == "..") {
            ScriptError(line, "putfile wants a plain file name of the data folder");
            return Result::Stop;
        }
        std::ofstream out(engine::platform::DataDir() + w[1], std::ios::binary | std::ios::trunc);
        std::string bytes(size_t(size), '\x5a');
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) {
            Fail(line, "cannot write " + w[1]);
            return Result::Stop;
        }
        return Result::Next;
    }
    if (const automation::CommandFn* fn = automation::FindCommand(cmd)) {
        std::vector<std::string> args(w.begin() + 1, w.end());
        if (!m_waiting) {
            m_waiting = true;
            state = 0;
            frames = 0;
        }
        std::string msg;
        automation::Step s = (*fn)(args, *this, msg);
        ++frames;
        switch (s) {
        case automation::Step::Continue: return Result::Wait;
        case automation::Step::Done: m_waiting = false; return Result::Next;
        case automation::Step::Failed: m_waiting = false; Fail(line, msg); return Result::Stop;
        case automation::Step::Error: m_waiting = false; ScriptError(line, msg); return Result::Stop;
        }
    }
    ScriptError(line, "unknown command '" + cmd + "'");
    return Result::Stop;
}

std::optional<bool> Automation::Evaluate(const std::vector<std::string>& c, std::string& error) {
    if (c.empty()) {
        error = "missing condition";
        return std::nullopt;
    }
    const std::string& k = c[0];
    auto need = [&](size_t n) {
        if (c.size() != n + 1) {
            error = "'" + k + "' wants " + std::to_string(n) + " argument(s)";
            return false;
        }
        return true;
    };
    auto& world = m_engine.GetWorld();
    if (k == "scene") {
        if (!need(1)) return std::nullopt;
        return world.FindScene(c[1]) != nullptr && world.FindScene(c[1]) != world.RootScene();
    }
    if (k == "active" || k == "inactive") {
        if (!need(1)) return std::nullopt;
        Object* o = FindObject(c[1]);
        bool active = o && o->ActiveInHierarchy();
        return k == "active" ? active : !active;
    }
    if (k == "text" || k == "text-contains") {
        if (!need(2)) return std::nullopt;
        Object* o = FindObject(c[1]);
        if (!o) return false;
        for (auto& comp : o->Components()) {
            std::string t = comp->DisplayText();
            if (t.empty() && !comp->Draws()) continue;
            if (k == "text" ? t == c[2] : t.find(c[2]) != std::string::npos) return true;
        }
        return false;
    }
    if (k == "field") {
        if (!need(3)) return std::nullopt;
        Object* o = FindObject(c[1]);
        auto dot = c[2].find('.');
        if (dot == std::string::npos) {
            error = "field wants TYPE.FIELD";
            return std::nullopt;
        }
        std::string type = c[2].substr(0, dot), field = c[2].substr(dot + 1);
        const auto* info = engine::Registry::Get().Find(type);
        if (!info) {
            error = "unknown component type '" + type + "'";
            return std::nullopt;
        }
        const engine::FieldInfo* f = info->FindField(field);
        if (!f) {
            error = "'" + type + "' has no field '" + field + "'";
            return std::nullopt;
        }
        if (!o) return false;
        for (auto& comp : o->Components()) {
            const auto* ci = engine::Registry::Get().InfoOf(*comp);
            if (!ci || ci->name != type) continue;
            std::string v = f->toString(*comp);
            float a, b;
            if (f->kind == "float" && ParseFloat(v, a) && ParseFloat(c[3], b)) return std::fabs(a - b) < 1e-3f;
            return v == c[3];
        }
        return false;
    }
    if (k == "file") {
        if (!need(2)) return std::nullopt;
        int size;
        if (!ParseInt(c[2], size)) {
            error = "file wants a size in bytes";
            return std::nullopt;
        }
        if (c[1].find('/') != std::string::npos || c[1].find("..") != std::string::npos) {
            error = "file wants a plain file name of the data folder";
            return std::nullopt;
        }
        std::error_code ec;
        auto s = std::filesystem::file_size(engine::platform::DataDir() + c[1], ec);
        return !ec && s == uintmax_t(size);
    }
    if (k == "log") {
        if (!need(1)) return std::nullopt;
        return engine::LogContains(c[1]);
    }
    if (k == "url") {
        if (!need(1)) return std::nullopt;
        for (auto& u : engine::platform::OpenedURLs())
            if (u.find(c[1]) != std::string::npos) return true;
        return false;
    }
    if (k == "quit") {
        if (!need(0)) return std::nullopt;
        return m_engine.QuitRequested();
    }
    if (const automation::ConditionFn* fn = automation::FindCondition(k))
        return (*fn)(std::vector<std::string>(c.begin() + 1, c.end()), error);
    error = "unknown condition '" + k + "'";
    return std::nullopt;
}

namespace {
void DumpObject(const Object& o, int depth, std::string& out) {
    char buf[160];
    Vec2 c = o.WorldCenter();
    std::snprintf(buf, sizeof buf, "%*s%s [%s] at (%.0f, %.0f) size %.0f x %.0f", depth * 2, "", o.Name().c_str(),
                  o.ActiveInHierarchy() ? "active" : o.ActiveSelf() ? "hidden by parent" : "inactive", c.x + 270,
                  c.y + 480, o.Size().x, o.Size().y);
    out += buf;
    for (auto& comp : o.Components()) {
        const auto* info = engine::Registry::Get().InfoOf(*comp);
        out += " " + (info ? info->name : std::string("?"));
        std::string t = comp->DisplayText();
        if (!t.empty()) out += " \"" + t + "\"";
    }
    out += "\n";
    for (auto& ch : o.Children()) DumpObject(*ch, depth + 1, out);
}
}  // namespace

std::string Automation::Dump(Object* from) const {
    std::string out;
    if (from) {
        DumpObject(*from, 0, out);
        return out;
    }
    for (auto& s : m_engine.GetWorld().Scenes()) {
        out += "scene " + s->Name() + "\n";
        for (auto& r : s->Roots()) DumpObject(*r, 1, out);
    }
    return out;
}

}  // namespace app
