/*
 * Turns one story script into two outputs tied together by number: a flat run of 32-bit words and
 * a JSON grid of texts. Run feeds the source line by line to Line, which checks it and appends a
 * record, while texts and speaker names go to their own lists and are known from then on by their
 * one-based place there. Label words stay open until ResolveLabels has the whole source to work
 * on. Errors are collected, not thrown, and Words and Grid run only when there are none, so they
 * can rely on what the checks established.
 */
#include "ScriptCompiler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

// The order fixes both the grid's header and the index of each cell in a Texts row, so kEnColumn
// must move with it when an entry is inserted before EN.
const std::vector<std::string>& ScriptLanguageColumns() {
    static const std::vector<std::string> names = {
        "JA", "AF", "AM", "IT", "ID_IN", "UK", "ET", "NL ", "CA", "EL", "HR", "SV",  "ZU",  "ES",
        "SK", "SL", "SW", "SR", "TH",    "CS", "DA", "DE",  "TR", "NO", "HU", "HI",  "FIL", "FI",
        "FR", "BG", "PL", "PT", "MS",    "LV", "LT", "RO",  "RU", "EN", "KO", "ZH1", "ZH2", "AR"};
    return names;
}

namespace {

// Zero-based place of "EN" in the list above: the first two rows hold 28 names, so FR is 28 and EN
// is 37. Row takes its fallback from this cell.
constexpr size_t kEnColumn = 37;
constexpr int kMaxTextNumber = 9999;  // identifiers carry the number in their last four digits

// These numbers go out as the first word of a record, so a reader of the stream depends on them.
// The names do not follow the source commands: a 'label' line emits JUMP and a 'goto' emits MOVE.
enum Kind : int32_t {
    BG = 1,
    CHARA = 2,
    TEXT = 3,
    JUMP = 4,
    MOVE = 5,
    BWOI = 6,
    CHARA_MOVE = 7,
    CHARA_OFF = 8,
    CHARA_SET_FACE = 9,
    SET_FLAG = 10,
    CHECK_FLAG = 11,
    LOAD_BG = 12,
    LOAD_CHARA = 13,
    LOAD_WAIT = 14,
    FUNCTION = 15,
    CHARA_MOVE_WAIT = 16,
};

using Texts = std::vector<std::optional<std::string>>;  // one cell per language column

// A word that names a label is filled in once every label is known.
struct Word {
    int32_t value = 0;
    std::string label;  // non-empty: the number of this label
    int line = 0;
};

// One command in the stream, its Kind first and then its arguments. Words joins records without a
// separator or length, so a record of varying size carries its own count, as TEXT does for choices
// and FUNCTION for arguments.
struct Record {
    std::vector<Word> words;
    bool isText = false;
    size_t choiceCountAt = 0;  // index of the choice count word in a text record
};

class Compiler {
public:
    // m_src is only a view, so the source must outlive the compiler; CompileScriptSource keeps to
    // this by building and running it within one call.
    Compiler(std::string_view src, std::string file) : m_src(src), m_file(std::move(file)) {}

    ScriptCompileResult Run() {
        int lineNo = 0;
        size_t pos = 0;
        // The <= and the end + 1 step make the last line count without a closing newline. For
        // "a\nb" (3 characters) pos goes 0, 2, 4 and the loop ends; a source that does end in a
        // newline just yields one more blank line.
        while (pos <= m_src.size()) {
            size_t end = m_src.find('\n', pos);
            if (end == std::string_view::npos) end = m_src.size();
            std::string_view line = m_src.substr(pos, end - pos);
            // IsSpace does not count '\r' as a blank, so with Windows line ends it would stick to
            // the last word.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNo;
            m_line = lineNo;
            Line(line);
            if (m_errors.size() >= 20) break;
            pos = end + 1;
        }
        // Has to wait for the last line, since a label may be used before it is defined. It can
        // add errors of its own, so it also has to run before they are moved into the result.
        ResolveLabels();
        ScriptCompileResult r;
        r.errors = std::move(m_errors);
        r.ok = r.errors.empty();
        if (r.ok) {
            r.words = Words();
            r.grid = Grid();
        }
        return r;
    }

private:
    // The position comes from m_line, which is why ResolveLabels sets it back to the line of the
    // reference before it reports.
    void Error(const std::string& msg) { m_errors.push_back(m_file + ":" + std::to_string(m_line) + ": " + msg); }

    // --- lexing ---
    static bool IsSpace(char c) { return c == ' ' || c == '\t'; }

    // Splits a line into the command words before the first ':' and the text part after it;
    // '#' outside quotes starts a comment.
    bool Split(std::string_view line, std::vector<std::string>& head, std::string_view& tail, bool& hasTail) {
        // For example, 'text bob voice 3 : en "Hi"' gives the head {text, bob, voice, 3} and the
        // tail ' en "Hi"'. A '#' after the ':' stays in the tail, because only ParseTexts can tell
        // a comment from a '#' inside quotes.
        hasTail = false;
        size_t i = 0;
        std::string cur;
        for (; i < line.size(); ++i) {
            char c = line[i];
            if (c == '#') break;
            if (c == ':') {
                hasTail = true;
                tail = line.substr(i + 1);
                break;
            }
            if (c == '"') {
                Error("a text must follow ':'");
                return false;
            }
            if (IsSpace(c)) {
                // The clear is needed because a moved-from string may hold anything.
                if (!cur.empty()) head.push_back(std::move(cur)), cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) head.push_back(std::move(cur));
        return true;
    }

    // LANG "text" pairs; ruby [base|reading] becomes the text view's ruby tags.
    bool ParseTexts(std::string_view s, Texts& out) {
        // Cells start without a value, so one that is already filled gives away a repeated
        // language, and one still empty at the end means untranslated.
        out.assign(ScriptLanguageColumns().size(), std::nullopt);
        size_t i = 0;
        bool any = false;
        for (;;) {
            while (i < s.size() && IsSpace(s[i])) ++i;
            if (i >= s.size() || s[i] == '#') break;
            // The name ends at a blank or at the quote, so en"Hi" reads the same as en "Hi".
            size_t start = i;
            while (i < s.size() && !IsSpace(s[i]) && s[i] != '"') ++i;
            std::string lang(s.substr(start, i - start));
            std::transform(lang.begin(), lang.end(), lang.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            const auto& cols = ScriptLanguageColumns();
            size_t col = cols.size();
            for (size_t k = 0; k < cols.size(); ++k) {
                // The padding blank is dropped for the comparison only: 'nl' in a source finds the
                // "NL " column, and the grid header keeps the blank.
                std::string name = cols[k];
                while (!name.empty() && name.back() == ' ') name.pop_back();
                if (name == lang) col = k;
            }
            if (lang.empty()) {
                Error("a language name must stand before the text");
                return false;
            }
            if (col == cols.size()) {
                Error("unknown language '" + lang + "'");
                return false;
            }
            while (i < s.size() && IsSpace(s[i])) ++i;
            if (i >= s.size() || s[i] != '"') {
                Error("language '" + lang + "' wants a quoted text");
                return false;
            }
            ++i;
            std::string text;
            if (!ParseQuoted(s, i, text)) return false;
            if (out[col]) {
                Error("language '" + lang + "' given twice");
                return false;
            }
            out[col] = std::move(text);
            any = true;
        }
        if (!any) {
            Error("no text after ':'");
            return false;
        }
        // Row dereferences the English cell without a check for each language left out, so no text
        // may get through without it.
        if (!out[kEnColumn]) {
            Error("every text needs its English (en \"...\")");
            return false;
        }
        return true;
    }

    // Reads from just after the opening quote and leaves i just past the closing one, where
    // ParseTexts looks for the next language. Each character goes to out, base or reading
    // depending on the ruby state, and the closing ']' joins the two parts into one tag in out.
    // Run hands over single lines, so a text cannot span two and needs the \n escape for a break.
    // A '|' outside a base and a ']' outside a ruby are ordinary characters.
    bool ParseQuoted(std::string_view s, size_t& i, std::string& out) {
        std::string base, reading;
        int ruby = 0;  // 0 outside, 1 in the base, 2 in the reading
        for (; i < s.size(); ++i) {
            char c = s[i];
            std::string* dst = ruby == 0 ? &out : ruby == 1 ? &base : &reading;
            if (c == '\\') {
                // A backslash at the very end has nothing to escape; leaving the loop reports the
                // text as not closed.
                if (i + 1 >= s.size()) break;
                char e = s[++i];
                if (e == 'n') *dst += '\n';
                else if (e == '"' || e == '\\' || e == '[' || e == ']' || e == '|') *dst += e;
                else {
                    Error(std::string("unknown escape '\\") + e + "'");
                    return false;
                }
            } else if (c == '"') {
                if (ruby) {
                    Error("ruby '[' is not closed with ']'");
                    return false;
                }
                ++i;
                return true;
            } else if (c == '[') {
                if (ruby) {
                    Error("ruby '[' inside a ruby");
                    return false;
                }
                ruby = 1;
                base.clear();
                reading.clear();
            } else if (c == '|' && ruby == 1) {
                ruby = 2;
            } else if (c == ']' && ruby) {
                if (ruby != 2 || base.empty() || reading.empty()) {
                    Error("ruby wants [base|reading]");
                    return false;
                }
                out += "<ruby=" + reading + ">" + base + "</ruby>";
                ruby = 0;
            } else {
                *dst += c;
            }
        }
        Error("the text is not closed with '\"'");
        return false;
    }

    // Takes the whole word or nothing: '-5' passes, while '12x', '+5' and an empty word are
    // refused. Parsing into 64 bits lets 3000000000 be seen as too large instead of being cut to
    // 32 bits. On failure v keeps its old value.
    bool Int(const std::string& s, int32_t& v, const char* what) {
        long long x = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
        if (ec != std::errc() || p != s.data() + s.size() || x < INT32_MIN || x > INT32_MAX) {
            Error(std::string(what) + " wants a number, got '" + s + "'");
            return false;
        }
        v = int32_t(x);
        return true;
    }

    // Accepts a name from the table or a plain number, so 'smile' and '4' both give 4. A number is
    // not held to the range of the table.
    bool Face(const std::string& s, int32_t& v) {
        static const std::map<std::string, int32_t> faces = {
            {"normal", 1}, {"angry", 2}, {"sad", 3}, {"smile", 4}, {"glare", 5}, {"surprised", 6}, {"troubled", 7}};
        auto it = faces.find(s);
        if (it != faces.end()) {
            v = it->second;
            return true;
        }
        return Int(s, v, "a face");
    }

    // The number is the list's size after the push, so texts count from 1 and 0 stays free for the
    // 'clear' record. Spoken lines and choices share this one sequence in source order.
    int TextNumber(Texts texts) {
        m_texts.push_back(std::move(texts));
        if (int(m_texts.size()) > kMaxTextNumber) Error("more than 9999 texts");
        return int(m_texts.size());
    }

    bool Want(const std::vector<std::string>& h, size_t n, const char* usage) {
        if (h.size() != n) {
            Error(std::string("usage: ") + usage);
            return false;
        }
        return true;
    }

    Word W(int32_t v) { return Word{v, {}, m_line}; }
    // The 0 is a placeholder that ResolveLabels overwrites. The line is kept in the word so that
    // an undefined label is reported where it was used.
    Word L(const std::string& name) {
        m_labelRefs.emplace(name, m_line);
        return Word{0, name, m_line};
    }
    void Emit(std::vector<Word> words) {
        Record r;
        r.words = std::move(words);
        m_records.push_back(std::move(r));
    }

    // --- one line ---
    void Line(std::string_view line) {
        std::vector<std::string> h;
        std::string_view tail;
        bool hasTail = false;
        if (!Split(line, h, tail, hasTail)) return;
        if (h.empty()) {
            if (hasTail) Error("a command must stand before ':'");
            return;
        }
        const std::string& cmd = h[0];
        const bool textCommand = cmd == "name" || cmd == "text" || cmd == "choice";
        if (hasTail && !textCommand) {
            Error("'" + cmd + "' takes no text");
            return;
        }
        // Another command closes the run of choices. Blank and comment lines have returned above,
        // so they may stand between a text and its choices.
        if (cmd != "choice") m_lastText = -1;
        int32_t a = 0, b = 0, c = 0, d = 0, e = 0;
        if (cmd == "name") {
            if (!Want(h, 2, "name KEY : en \"...\" ja \"...\"") || !NeedTail(hasTail)) return;
            Texts t;
            if (!ParseTexts(tail, t)) return;
            for (const auto& cell : t)
                if (cell && cell->find("<ruby=") != std::string::npos)
                    return Error("the name plate shows no ruby; write the name without [base|reading]");
            if (m_speakers.count(h[1])) return Error("speaker '" + h[1] + "' is declared twice");
            m_names.push_back(std::move(t));
            // Speakers count from 1, in step with the ST_NAME ids, which leaves 0 for a text
            // without a speaker.
            m_speakers[h[1]] = int32_t(m_names.size());
        } else if (cmd == "text") {
            if (!NeedTail(hasTail)) return;
            int32_t name = 0, voice = 0;
            // Speaker and voice may come in either order. A second speaker ends in the usage error
            // because name is no longer 0.
            for (size_t k = 1; k < h.size(); ++k) {
                if (h[k] == "voice") {
                    if (k + 1 >= h.size()) return Error("'voice' wants a number");
                    if (!Int(h[++k], voice, "voice")) return;
                } else if (name == 0) {
                    auto it = m_speakers.find(h[k]);
                    if (it == m_speakers.end()) return Error("unknown speaker '" + h[k] + "' (declare it with 'name')");
                    name = it->second;
                } else {
                    return Error("usage: text [SPEAKER] [voice N] : en \"...\"");
                }
            }
            Texts t;
            if (!ParseTexts(tail, t)) return;
            Record r;
            r.isText = true;
            // Five fixed words, the last being the choice count at index 4, which starts at 0 and
            // is raised by the choice lines that follow.
            r.words = {W(TEXT), W(name), W(TextNumber(std::move(t))), W(voice), W(0)};
            r.choiceCountAt = 4;
            m_records.push_back(std::move(r));
            m_lastText = int(m_records.size()) - 1;
        } else if (cmd == "choice") {
            if (!Want(h, 2, "choice LABEL : en \"...\"") || !NeedTail(hasTail)) return;
            if (m_lastText < 0) return Error("'choice' must follow a 'text' line (or another choice)");
            Texts t;
            if (!ParseTexts(tail, t)) return;
            // A choice extends the stored text record instead of making its own. Text 5 with two
            // choices ends up as TEXT, name, 5, voice, 2, 6, label, 7, label.
            Record& r = m_records[size_t(m_lastText)];
            r.words[r.choiceCountAt].value += 1;
            r.words.push_back(W(TextNumber(std::move(t))));
            r.words.push_back(L(h[1]));
        } else if (cmd == "clear") {
            if (Want(h, 1, "clear")) Emit({W(TEXT), W(0), W(0), W(0), W(0)});
        } else if (cmd == "label") {
            if (!Want(h, 2, "label NAME")) return;
            if (m_labelLines.count(h[1])) return Error("label '" + h[1] + "' is defined twice");
            m_labelLines[h[1]] = m_line;
            // The definition is a record of its own, and its place in the stream is what marks the
            // spot; no word offset is ever worked out.
            Emit({W(JUMP), L(h[1])});
        } else if (cmd == "goto") {
            if (Want(h, 2, "goto LABEL")) Emit({W(MOVE), L(h[1])});
        } else if (cmd == "bg" || cmd == "load-bg" || cmd == "load-chara" || cmd == "chara-off") {
            if (!Want(h, 2, (cmd + " N").c_str()) || !Int(h[1], a, cmd.c_str())) return;
            Kind k = cmd == "bg" ? BG : cmd == "load-bg" ? LOAD_BG : cmd == "load-chara" ? LOAD_CHARA : CHARA_OFF;
            Emit({W(k), W(a)});
        } else if (cmd == "load-wait" || cmd == "wait-move") {
            if (Want(h, 1, cmd.c_str())) Emit({W(cmd == "load-wait" ? LOAD_WAIT : CHARA_MOVE_WAIT)});
        } else if (cmd == "chara") {
            const char* usage = "chara N face F at X Y";
            if (!Want(h, 7, usage)) return;
            if (h[2] != "face" || h[4] != "at") return Error(std::string("usage: ") + usage);
            if (!Int(h[1], a, "chara") || !Face(h[3], b) || !Int(h[5], c, "x") || !Int(h[6], d, "y")) return;
            // Subtracting as unsigned negates y without signed overflow, even for INT32_MIN, which
            // comes out unchanged. 'at 10 200' is stored as 10, -200.
            Emit({W(CHARA), W(a), W(b), W(c), W(int32_t(0u - uint32_t(d)))});  // stored with y down
        } else if (cmd == "face") {
            if (!Want(h, 3, "face N F") || !Int(h[1], a, "face") || !Face(h[2], b)) return;
            Emit({W(CHARA_SET_FACE), W(a), W(b)});
        } else if (cmd == "move") {
            const char* usage = "move N to X Y in MS [after MS]";
            // The length is tested first because h[7] exists only in the nine-word form.
            if ((h.size() != 7 && h.size() != 9) || h[2] != "to" || h[5] != "in" || (h.size() == 9 && h[7] != "after"))
                return Error(std::string("usage: ") + usage);
            if (!Int(h[1], a, "move") || !Int(h[3], c, "x") || !Int(h[4], d, "y") || !Int(h[6], b, "in")) return;
            if (h.size() == 9) {
                // The delayed form is the built-in function 100, whose y is not flipped.
                if (!Int(h[8], e, "after")) return;
                // The duration stands before the coordinates, unlike in the source. 'move 2 to 10
                // 20 in 500 after 300' gives 15, 100, 5, 2, 500, 10, 20, 300, where 5 is the
                // argument count; without 'after' the result is 7, 2, 500, 10, -20.
                Emit({W(FUNCTION), W(100), W(5), W(a), W(b), W(c), W(d), W(e)});
            } else {
                Emit({W(CHARA_MOVE), W(a), W(b), W(c), W(int32_t(0u - uint32_t(d)))});
            }
        } else if (cmd == "fade") {
            if (!Want(h, 3, "fade black-out|black-in|white-out|white-in MS")) return;
            static const std::map<std::string, int32_t> modes = {
                {"black-out", 0}, {"black-in", 1}, {"white-out", 2}, {"white-in", 3}};
            auto it = modes.find(h[1]);
            if (it != modes.end()) a = it->second;
            else if (!Int(h[1], a, "fade")) return;
            if (!Int(h[2], b, "fade time")) return;
            Emit({W(BWOI), W(a), W(b)});
        } else if (cmd == "set-flag") {
            if (!Want(h, 3, "set-flag N on|off") || !Int(h[1], a, "set-flag")) return;
            if (h[2] != "on" && h[2] != "off") return Error("set-flag wants 'on' or 'off'");
            Emit({W(SET_FLAG), W(a), W(h[2] == "on" ? 1 : 0)});
        } else if (cmd == "if-flag") {
            if (!Want(h, 4, "if-flag N goto LABEL") || h[2] != "goto") return Error("usage: if-flag N goto LABEL");
            if (!Int(h[1], a, "if-flag")) return;
            Emit({W(CHECK_FLAG), W(a), L(h[3])});
        } else if (cmd == "func") {
            if (h.size() < 2) return Error("usage: func N [ARG ...] (an ARG may be @LABEL)");
            if (!Int(h[1], a, "func")) return;
            // The third word counts the arguments: 'func 7 1 @end' gives 15, 7, 2, 1 and the
            // number of 'end'. A lone '@' is not taken as a label and fails as a number.
            std::vector<Word> w = {W(FUNCTION), W(a), W(int32_t(h.size() - 2))};
            for (size_t k = 2; k < h.size(); ++k) {
                if (h[k].size() > 1 && h[k][0] == '@') {
                    w.push_back(L(h[k].substr(1)));
                } else {
                    if (!Int(h[k], b, "an argument")) return;
                    w.push_back(W(b));
                }
            }
            Emit(std::move(w));
        } else {
            Error("unknown command '" + cmd + "'");
        }
    }

    bool NeedTail(bool hasTail) {
        if (!hasTail) Error("the text is missing: ': en \"...\"'");
        return hasTail;
    }

    // Words with the same label name get the same number, so 'goto end', 'label start', 'label
    // end' give 1, 2, 1. The numbers are ids, not positions in the stream.
    void ResolveLabels() {
        // Labels are numbered in order of first appearance, definitions and references alike.
        std::map<std::string, int32_t> numbers;
        int32_t next = 1;
        for (auto& r : m_records) {
            for (auto& w : r.words) {
                if (w.label.empty()) continue;
                if (!m_labelLines.count(w.label)) {
                    m_line = w.line;
                    Error("label '" + w.label + "' is not defined");
                    continue;
                }
                // emplace leaves an existing entry alone, so next moves on only for a name not met
                // before.
                auto [it, fresh] = numbers.emplace(w.label, next);
                if (fresh) ++next;
                w.value = it->second;
            }
        }
    }

    // Shifting an unsigned copy puts the low byte first whatever the machine's own byte order; -20
    // becomes the bytes ec ff ff ff.
    std::string Words() const {
        std::string out;
        for (const auto& r : m_records)
            for (const auto& w : r.words) {
                uint32_t v = uint32_t(w.value);
                for (int k = 0; k < 4; ++k) out += char((v >> (8 * k)) & 0xff);
            }
        return out;
    }

    // Pads to four digits, so text 7 becomes ST_TEXT0007. The number is the same one the record
    // stores, and that is the link between the two outputs.
    static std::string Id(const char* prefix, size_t n) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%04zu", prefix, n);
        return buf;
    }

    static nlohmann::json Row(const std::string& id, const Texts& t) {
        nlohmann::json row = nlohmann::json::array();
        row.push_back(id);
        for (size_t k = 0; k < t.size(); ++k) row.push_back(t[k] ? *t[k] : *t[kEnColumn]);  // untranslated: English
        return row;
    }

    // The header comes first, then speaker names, then texts. The outer array is put together by
    // hand to get one row on each line, as dump(-1) writes a row without breaks; its false
    // argument keeps non-ASCII characters as they are instead of escaping them.
    std::string Grid() const {
        nlohmann::json header = nlohmann::json::array();
        header.push_back("ID");
        for (const auto& c : ScriptLanguageColumns()) header.push_back(c);
        std::string out = "[\n" + header.dump(-1, ' ', false);
        for (size_t k = 0; k < m_names.size(); ++k)
            out += ",\n" + Row(Id("ST_NAME", k + 1), m_names[k]).dump(-1, ' ', false);
        for (size_t k = 0; k < m_texts.size(); ++k)
            out += ",\n" + Row(Id("ST_TEXT", k + 1), m_texts[k]).dump(-1, ' ', false);
        return out + "\n]\n";
    }

    std::string_view m_src;
    std::string m_file;
    int m_line = 0;
    std::vector<std::string> m_errors;
    std::vector<Record> m_records;
    // The entry numbered n sits at index n - 1. Entries are only appended, since moving one would
    // upset numbers already emitted.
    std::vector<Texts> m_names, m_texts;
    std::map<std::string, int32_t> m_speakers;
    // A label counts as defined once it has an entry here.
    std::map<std::string, int> m_labelLines;
    std::multimap<std::string, int> m_labelRefs;
    // Index in m_records of the text that a choice would extend, or -1 when no choice may follow.
    // An index stays good when the vector grows, where a pointer would not.
    int m_lastText = -1;
};

}  // namespace

ScriptCompileResult CompileScriptSource(std::string_view source, const std::string& fileName) {
    return Compiler(source, fileName).Run();
}
