/*
 * Plays a script one command at a time over many frames. LoadText cuts the text into numbered word
 * lists; Step first feeds one queued input, and with none queued runs lines until a command waits,
 * queues input or stops the script. Execute looks the first word up in the command table and hands
 * the command this object as its Driver, whose state, frames and start times are reset for each
 * line. Fail and ScriptError end the run with different exit codes.
 */
#include "app/Automation.h"

#include <cctype>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Input.h"

namespace app {

namespace automation = engine::automation;

std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A # starts a comment only where a word would begin: "a#b" stays one word, while "a #b"
        // gives just "a".
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Inside quotes the backslash keeps whatever character follows it, so an escaped
                // quote does not close the word. A backslash at the very end of the line is taken
                // literally and the quote stays open.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    w += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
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

Automation::Automation(engine::Engine& engine) : m_engine(engine) { automation::RegisterEngineWords(); }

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
        // Blank and comment lines are not kept, so Execute and OnQuit can read words[0] unchecked.
        // The stored number still counts them, so messages match the script.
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
    // When the last command queued input, the return above leaves the script unfinished until that
    // input has been fed.
    if (m_pc >= m_lines.size()) m_finished = true;
}

void Automation::OnQuit() {
    while (!m_finished && m_pc < m_lines.size()) {
        const Line& line = m_lines[m_pc];
        const std::string& cmd = line.words[0];
        if ((cmd == "expect" || cmd == "until") && line.words.size() >= 2) {
            std::vector<std::string> cond(line.words.begin() + 1, line.words.end());
            float limit;
            // The time limit is split off and ignored: the condition is evaluated once, as it
            // stands at the quit.
            if (cmd == "until") cond = automation::SplitUntil(cond, limit);
            std::string err;
            auto v = automation::Evaluate(cond, err);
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
    const std::string& cmd = line.words[0];
    const automation::Word* word = automation::FindCommand(cmd);
    if (!word) {
        ScriptError(line, automation::UnknownWordMessage("command", cmd, automation::Commands()));
        return Result::Stop;
    }
    std::vector<std::string> args(line.words.begin() + 1, line.words.end());
    if (std::string bad = word->CheckCount(args.size()); !bad.empty()) {
        ScriptError(line, bad);
        return Result::Stop;
    }
    // A waiting command is called again on later frames, so the Driver's fields are reset only on
    // the line's first call; unless the command changes it, frames is 0 in that call and 1 in the
    // next.
    if (!m_running) {
        m_running = true;
        state = 0;
        frames = 0;
        startTime = m_engine.Time();
        startWall = engine::automation::WallSeconds();
    }
    std::string msg;
    automation::Step s = word->command(args, *this, msg);
    ++frames;
    if (s == automation::Step::Continue) return Result::Wait;
    m_running = false;
    switch (s) {
    case automation::Step::Failed: Fail(line, msg); return Result::Stop;
    case automation::Step::Error: ScriptError(line, msg); return Result::Stop;
    default: return Result::Next;
    }
}

}  // namespace app
