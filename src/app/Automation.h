// The automation runner: a script of one command a line that drives the game through real input
// or registered bindings, and checks conditions; the words are those of the table in
// engine/AutomationHooks.h. Exit 0 when every step held, 1 when an expectation failed or timed
// out, 2 for a script error.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/AutomationHooks.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app {

// Splits a line into words; "double quoted" words may hold blanks and \" escapes.
// Nothing (with the error) for an unterminated quote.
std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error);

class Automation : public engine::automation::Driver {
public:
    explicit Automation(engine::Engine& engine);

    bool LoadFile(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, const std::string& name, std::string& error);

    // Runs in the engine's input step every frame.
    void Step();
    // The game asked to quit: what is left must expect it.
    void OnQuit();
    bool Finished() const { return m_finished; }
    int ExitCode() const { return m_exitCode; }
    const std::string& Message() const { return m_message; }

    // Driver
    engine::Engine& GetEngine() override { return m_engine; }
    void FeedInput(std::function<void(engine::Input&)> step) override { m_input.push_back(std::move(step)); }

private:
    struct Line {
        int number;
        std::vector<std::string> words;
    };
    enum class Result { Next, Wait, Stop };
    Result Execute(const Line& line);
    void Fail(const Line& line, const std::string& what);
    void ScriptError(const Line& line, const std::string& what);

    engine::Engine& m_engine;
    std::string m_name;
    std::vector<Line> m_lines;
    size_t m_pc = 0;
    bool m_finished = false;
    int m_exitCode = 0;
    std::string m_message;
    // Input to feed, one entry per frame.
    std::deque<std::function<void(engine::Input&)>> m_input;
    bool m_running = false;  // the current line's command has started and not finished
};

}  // namespace app
