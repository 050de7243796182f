// Helpers shared by the state tests: a scratch folder and a text loader the test completes by hand.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "state/QueTextLoader.h"

// Supplies the state tests with a temporary folder and with text loading that finishes on command.
// ScratchDir creates its folder on construction and deletes it with its contents on destruction.
// ManualLoader's requests share one ManualText with the test, so Arrive or Fail shows up at the
// next IsDone.
class ScratchDir {
public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lockbox-state-XXXXXX").string();
        // mkdtemp writes the final name into the buffer, so it needs a modifiable string.
        char* made = mkdtemp(tmpl.data());
        m_path = made ? made : "";
    }
    ~ScratchDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A text asset whose arrival the test decides.
struct ManualText {
    bool done = false;
    std::optional<std::string> text;
    std::string address;
    void Arrive(std::string t) {
        text = std::move(t);
        done = true;
    }
    void Fail() { done = true; }
};

inline QueTextLoader ManualLoader(std::shared_ptr<ManualText> state) {
    struct Request : QueTextRequest {
        std::shared_ptr<ManualText> s;
        bool IsDone() const override { return s->done; }
        // Moves the text out, so it can be taken once.
        std::optional<std::string> TakeText() override { return std::move(s->text); }
    };
    return [state](const std::string& address) {
        state->address = address;
        auto r = std::make_unique<Request>();
        r->s = state;
        return r;
    };
}
