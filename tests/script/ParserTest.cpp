/*
 * Feeds word sequences to ParseScriptAsset and compares what it reads with a short text. Describe
 * builds that text from the records in stream order, followed by the load requests, which the
 * parser collects separately. Further tests cut one record at each byte length and check how
 * single words are decoded. Together they pin down the record sizes, what is skipped and where
 * parsing stops on incomplete data.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "script/QueScriptParser.h"

namespace {
using T = QueScriptTypes;

// One line per record, so a failing case shows what was read.
std::string Describe(const ParsedScript& p) {
    std::string out;
    for (const auto& r : p.records) {
        std::string s;
        if (auto* t = std::get_if<T::QueScriptText>(&r)) {
            s = "TEXT " + std::to_string(t->name) + " " + std::to_string(t->text) + " " + std::to_string(t->voice);
            if (!t->q) s += " q=none";
            else
                for (auto& q : *t->q) s += " " + std::to_string(q.text) + ">" + std::to_string(q.jump);
        } else if (auto* f = std::get_if<T::QueScriptFunction>(&r)) {
            s = "FUNC " + std::to_string(f->funcNo) + " [";
            for (auto a : f->argArray) s += " " + std::to_string(a);
            s += " ]";
        } else if (auto* c = std::get_if<T::QueScriptAdvChara>(&r)) {
            s = "CHARA " + std::to_string(c->id) + " " + std::to_string(c->face) + " " + std::to_string(c->x) + " " +
                std::to_string(c->y);
        } else if (auto* m = std::get_if<T::QueScriptCharaMove>(&r)) {
            s = "CMOVE " + std::to_string(m->id) + " " + std::to_string(m->time) + " " + std::to_string(m->x) + " " +
                std::to_string(m->y);
        } else if (auto* j = std::get_if<T::QueScriptJump>(&r)) {
            // Kind 4 arrives here, the record that the interpreter tests use as a jump target, so
            // the id is a label number.
            s = "JUMP " + std::to_string(j->id);
        } else {
            s = "KIND " + std::to_string(T::KindOf(r));
        }
        out += s + ";";
    }
    // Loads come last in the text wherever they stood, so {12, 3, 16} reads as KIND 16 and then
    // load bg3.
    for (const auto& l : p.loads)
        out += (l.kind == ScriptLoadRequest::BG ? "load bg" : "load chara") + std::to_string(l.id) + ";";
    return out;
}

struct Case {
    const char* what;
    std::string bytes;
    const char* expect;
};

TEST(ScriptParser, WordSequences) {
    // An unknown kind costs a single word: in {0, -1, 17, 8, 1} three words are dropped and 8 is
    // read as a record. A record that does not fit ends the parse but keeps those before it. A
    // count of 0x7fffffff must be compared with the words left without overflow, since doubling it
    // for text and jump pairs exceeds a signed 32-bit value.
    const Case cases[] = {
        {"empty asset", "", ""},
        {"9 bytes are two words", Words({4, 7}) + "x", "JUMP 7;"},
        {"text without choices", Words({3, 1, 5, 0, 0}), "TEXT 1 5 0 q=none;"},
        {"text with two choices", Words({3, 0, 7, 0, 2, 11, 40, 12, 41}), "TEXT 0 7 0 11>40 12>41;"},
        {"negative choice count is a 5-word text", Words({3, 0, 7, 0, -3, 4, 9}), "TEXT 0 7 0 q=none;JUMP 9;"},
        {"function 100", Words({15, 100, 5, 1, 500, 10, 20, 0}), "FUNC 100 [ 1 500 10 20 0 ];"},
        {"function without arguments", Words({15, 20, 0, 4, 2}), "FUNC 20 [ ];JUMP 2;"},
        {"character y is flipped", Words({2, 1, 1, 100, 50}), "CHARA 1 1 100 -50;"},
        {"movement y is flipped", Words({7, 2, 300, -5, -60}), "CMOVE 2 300 -5 60;"},
        {"load bg appends nothing", Words({12, 3, 16}), "KIND 16;load bg3;"},
        {"load chara and load wait", Words({13, 4, 14, 13, 2}), "load chara4;load chara2;"},
        {"unknown kind skipped", Words({99, 4, 7}), "JUMP 7;"},
        {"zero and negative kinds skipped", Words({0, -1, 17, 8, 1}), "KIND 8;"},
        {"truncated record ends the parse", Words({4, 1, 2, 1, 1, 100}), "JUMP 1;"},
        {"truncated choice list", Words({4, 1, 3, 0, 7, 0, 2, 11, 40, 12}), "JUMP 1;"},
        {"huge choice count", Words({3, 0, 7, 0, 0x7fffffff, 1, 2}), ""},
        {"huge argument count", Words({15, 1, 0x7fffffff}), ""},
        {"kind word alone at the end", Words({4, 1, 15}), "JUMP 1;"},
    };
    for (const auto& c : cases) {
        ParsedScript p = ParseScriptAsset(c.bytes);
        EXPECT_EQ(Describe(p), c.expect) << c.what;
    }
}

TEST(ScriptParser, EveryByteLengthAroundARecord) {
    // A 5-word character record, cut at every length: whole only at 20 bytes and beyond.
    const std::string full = Words({2, 1, 1, 100, 50});
    for (size_t n = 0; n <= full.size() + 3; ++n) {
        std::string bytes = (full + "abc").substr(0, n);
        ParsedScript p = ParseScriptAsset(bytes);
        // The record has 5 words of 4 bytes; lengths 21 to 23 add a partial word, which is
        // ignored.
        EXPECT_EQ(p.records.size(), n >= 20 ? 1u : 0u) << n << " bytes";
    }
}

TEST(ScriptParser, WordsAreLittleEndianSigned) {
    EXPECT_EQ(ScriptWordAt(Words({-1}), 0), -1);
    // Raw bytes instead of Words, so the byte order is checked without relying on the helper: 0x78
    // comes first and is the lowest byte.
    EXPECT_EQ(ScriptWordAt(std::string("\x78\x56\x34\x12", 4), 0), 0x12345678);
}
}  // namespace
