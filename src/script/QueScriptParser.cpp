/*
 * Turns a script asset into a list of records and a separate list of load requests. Each round
 * reads a kind word, takes the record's length from a table or from a count word inside the
 * record, checks that it fits the words left, and only then reads the fields. ScriptWordAt does no
 * bounds check of its own, so these length tests are what keep the reads inside the asset.
 */
#include "script/QueScriptParser.h"

int32_t ScriptWordAt(std::string_view bytes, size_t i) {
    // Unsigned bytes keep values above 127 from sign-extending into the higher ones: FE FF FF FF
    // gives 0xFFFFFFFE, which is -2. The caller must keep i below size / 4.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return int32_t(v);
}

ParsedScript ParseScriptAsset(std::string_view bytes) {
    using T = QueScriptTypes;
    ParsedScript out;
    const size_t count = bytes.size() / 4;
    out.records.reserve(count / 3);
    auto w = [&](size_t i) { return ScriptWordAt(bytes, i); };
    size_t i = 0;
    while (i < count) {
        const size_t left = count - i;  // words from the kind word on
        const int32_t kind = w(i);
        // Fixed record lengths in words, kind word included; 0 for the variable ones.
        static constexpr size_t kFixed[17] = {0, 2, 5, 0, 2, 2, 3, 5, 2, 3, 3, 3, 2, 2, 1, 0, 1};
        // Also keeps the index into kFixed within its 17 entries.
        if (kind < 1 || kind > 16) {
            ++i;
            continue;
        }
        size_t len = kFixed[kind];
        if (kind == T::ADV_DATA_KIND_TEXT) {
            // The count sits in the fifth word, which must exist before it is read.
            if (left < 5) break;
            int64_t q = w(i + 4);
            // A count of 2 makes 5 + 4 = 9 words; zero or a negative count means no pairs follow.
            len = q > 0 ? 5 + 2 * size_t(q) : 5;
        } else if (kind == T::ADV_DATA_KIND_FUNCTION) {
            if (left < 3) break;
            int64_t n = w(i + 2);
            // 3 arguments make 6 words; a count of zero or less leaves the bare 3.
            len = n > 0 ? 3 + size_t(n) : 3;
        }
        if (len > left) break;
        switch (kind) {
        case T::ADV_DATA_KIND_BG: {
            T::QueScriptBg r;
            r.id = w(i + 1);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_CHARA: {
            T::QueScriptAdvChara r;
            r.id = w(i + 1);
            r.face = w(i + 2);
            r.x = w(i + 3);
            // Negating as unsigned avoids signed overflow on the lowest int32 value; a stored 120
            // becomes -120.
            r.y = int32_t(0u - uint32_t(w(i + 4)));  // stored y grows downwards
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_TEXT: {
            T::QueScriptText r;
            r.name = w(i + 1);
            r.text = w(i + 2);
            r.voice = w(i + 3);
            // Without pairs q stays unset instead of holding an empty list.
            if (len > 5) {
                r.q.emplace();
                r.q->reserve((len - 5) / 2);
                for (size_t k = i + 5; k < i + len; k += 2) r.q->push_back({w(k), w(k + 1)});
            }
            out.records.emplace_back(std::move(r));
            break;
        }
        case T::ADV_DATA_KIND_JUMP: {
            T::QueScriptJump r;
            r.id = w(i + 1);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_MOVE: {
            T::QueScriptMove r;
            r.id = w(i + 1);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_BWOI: {
            T::QueScriptBwoi r;
            r.flag = w(i + 1);
            r.time = w(i + 2);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_CHARA_MOVE: {
            T::QueScriptCharaMove r;
            r.id = w(i + 1);
            r.time = w(i + 2);
            r.x = w(i + 3);
            r.y = int32_t(0u - uint32_t(w(i + 4)));
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_CHARA_OFF: {
            T::QueScriptCharaOff r;
            r.id = w(i + 1);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_CHARA_SET_FACE: {
            T::QueScriptCharaSetFace r;
            r.id = w(i + 1);
            r.face = w(i + 2);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_SET_FLAG: {
            T::QueScriptSetFlag r;
            r.id = w(i + 1);
            r.flag = w(i + 2);
            out.records.emplace_back(r);
            break;
        }
        case T::ADV_DATA_KIND_CHECK_FLAG: {
            T::QueScriptCheckFlag r;
            r.id = w(i + 1);
            r.jump = w(i + 2);
            out.records.emplace_back(r);
            break;
        }
        // Load requests and the load-wait word get no entry in records, so a record's index does
        // not count them.
        case T::ADV_DATA_KIND_LOAD_BG: out.loads.push_back({ScriptLoadRequest::BG, w(i + 1)}); break;
        case T::ADV_DATA_KIND_LOAD_CHARA: out.loads.push_back({ScriptLoadRequest::CHARA, w(i + 1)}); break;
        case T::ADV_DATA_KIND_LOAD_WAIT: break;
        case T::ADV_DATA_KIND_FUNCTION: {
            T::QueScriptFunction r;
            r.funcNo = w(i + 1);
            r.argArray.reserve(len - 3);
            for (size_t k = i + 3; k < i + len; ++k) r.argArray.push_back(w(k));
            out.records.emplace_back(std::move(r));
            break;
        }
        case T::ADV_DATA_KIND_CHARA_MOVE_WAIT: out.records.emplace_back(T::QueScriptCharaMoveWait{}); break;
        }
        // Steps over the whole record, so a field whose value happens to be 1 to 16 is not taken
        // for a kind word.
        i += len;
    }
    return out;
}
