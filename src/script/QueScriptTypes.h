// The records of a story script, the interpreter's enumerations and its callback shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A script function or hook: the record's arguments (or a hook's request) and the object given at
// registration. Results: -1 run the record again next frame, -2 go on, 0 or more jump to that label.
using QueScriptFunc = std::function<int32_t(std::span<const int32_t> setData, void* scliptData)>;
// The voice hook, called with the voice number of every text record.
using QueVoiceFunc = std::function<void(int32_t no)>;

// Base of QueScript holding its nested types, so the parser and tests can use them on their own.
struct QueScriptTypes {
    enum ADV_DATA_KIND : int32_t {
        ADV_DATA_KIND_BG = 1,
        ADV_DATA_KIND_CHARA = 2,
        ADV_DATA_KIND_TEXT = 3,
        ADV_DATA_KIND_JUMP = 4,
        ADV_DATA_KIND_MOVE = 5,
        ADV_DATA_KIND_BWOI = 6,
        ADV_DATA_KIND_CHARA_MOVE = 7,
        ADV_DATA_KIND_CHARA_OFF = 8,
        ADV_DATA_KIND_CHARA_SET_FACE = 9,
        ADV_DATA_KIND_SET_FLAG = 10,
        ADV_DATA_KIND_CHECK_FLAG = 11,
        ADV_DATA_KIND_LOAD_BG = 12,
        ADV_DATA_KIND_LOAD_CHARA = 13,
        ADV_DATA_KIND_LOAD_WAIT = 14,
        ADV_DATA_KIND_FUNCTION = 15,
        ADV_DATA_KIND_CHARA_MOVE_WAIT = 16,
    };
    enum ADV_BWOI : int32_t { ADV_BLACK_OUT = 0, ADV_BLACK_IN = 1, ADV_WHITE_OUT = 2, ADV_WHITE_IN = 3 };
    enum QUE_SCRIPT_FUNCTION_RETURN : int32_t { ADV_FUNCTION_RETURN_STOP = -1, ADV_FUNCTION_RETURN_CONTINUE = -2 };
    enum ADV_CONDITON : int32_t {
        ADV_CONDITION_EQ = 1,
        ADV_CONDITION_NOT_EQ = 2,
        ADV_CONDITION_ABOVE = 3,
        ADV_CONDITION_ABOVE_EQ = 4,
        ADV_CONDITION_BELOW = 5,
        ADV_CONDITION_BELOW_EQ = 6,
    };
    enum CHARA_FACE : int32_t {
        CHARA_FACE_NORMAL = 1,
        CHARA_FACE_OKORI = 2,
        CHARA_FACE_KANASIMI1 = 3,
        CHARA_FACE_HOHOEMI = 4,
        CHARA_FACE_NIRAMI = 5,
        CHARA_FACE_ODOROKI = 6,
        CHARA_FACE_NAYAMI = 7,
        CHARA_FACE_MAX = 8,
    };
    // The two kinds of sound request sent to the sound hook.
    static constexpr int32_t TEXT_SKIP_SE = 0;
    static constexpr int32_t BUTTON_SELECT_SE = 1;
    // The function number the interpreter runs itself: a timed character movement with a delay.
    static constexpr int32_t BUILTIN_CHARA_MOVE_FUNC = 100;

    struct ADV_DATA_CLASS {
        ADV_DATA_KIND kind;
        explicit ADV_DATA_CLASS(ADV_DATA_KIND k) : kind(k) {}
    };
    struct QueScriptBg : ADV_DATA_CLASS {
        int32_t id = 0;
        QueScriptBg() : ADV_DATA_CLASS(ADV_DATA_KIND_BG) {}
    };
    struct QueScriptAdvChara : ADV_DATA_CLASS {
        int32_t id = 0, face = 0, x = 0, y = 0;
        QueScriptAdvChara() : ADV_DATA_CLASS(ADV_DATA_KIND_CHARA) {}
    };
    struct QueScriptTextQ {
        int32_t text = 0;
        int32_t jump = 0;
    };
    struct QueScriptText : ADV_DATA_CLASS {
        int32_t name = 0, text = 0, voice = 0;
        std::optional<std::vector<QueScriptTextQ>> q;  // none: the record has no choices
        QueScriptText() : ADV_DATA_CLASS(ADV_DATA_KIND_TEXT) {}
    };
    struct QueScriptJump : ADV_DATA_CLASS {
        int32_t id = 0;
        QueScriptJump() : ADV_DATA_CLASS(ADV_DATA_KIND_JUMP) {}
    };
    struct QueScriptMove : ADV_DATA_CLASS {
        int32_t id = 0;
        QueScriptMove() : ADV_DATA_CLASS(ADV_DATA_KIND_MOVE) {}
    };
    struct QueScriptBwoi : ADV_DATA_CLASS {
        int32_t flag = 0, time = 0;
        QueScriptBwoi() : ADV_DATA_CLASS(ADV_DATA_KIND_BWOI) {}
    };
    struct QueScriptCharaMove : ADV_DATA_CLASS {
        int32_t id = 0, time = 0, x = 0, y = 0;
        QueScriptCharaMove() : ADV_DATA_CLASS(ADV_DATA_KIND_CHARA_MOVE) {}
    };
    struct QueScriptCharaOff : ADV_DATA_CLASS {
        int32_t id = 0;
        QueScriptCharaOff() : ADV_DATA_CLASS(ADV_DATA_KIND_CHARA_OFF) {}
    };
    struct QueScriptCharaSetFace : ADV_DATA_CLASS {
        int32_t id = 0, face = 0;
        QueScriptCharaSetFace() : ADV_DATA_CLASS(ADV_DATA_KIND_CHARA_SET_FACE) {}
    };
    struct QueScriptSetFlag : ADV_DATA_CLASS {
        int32_t id = 0, flag = 0;
        QueScriptSetFlag() : ADV_DATA_CLASS(ADV_DATA_KIND_SET_FLAG) {}
    };
    struct QueScriptCheckFlag : ADV_DATA_CLASS {
        int32_t id = 0, jump = 0;
        QueScriptCheckFlag() : ADV_DATA_CLASS(ADV_DATA_KIND_CHECK_FLAG) {}
    };
    struct QueScriptFunction : ADV_DATA_CLASS {
        int32_t funcNo = 0;
        std::vector<int32_t> argArray;
        QueScriptFunction() : ADV_DATA_CLASS(ADV_DATA_KIND_FUNCTION) {}
    };
    struct QueScriptCharaMoveWait : ADV_DATA_CLASS {
        QueScriptCharaMoveWait() : ADV_DATA_CLASS(ADV_DATA_KIND_CHARA_MOVE_WAIT) {}
    };

    // One parsed record; every alternative derives from ADV_DATA_CLASS.
    using AdvData = std::variant<QueScriptBg, QueScriptAdvChara, QueScriptText, QueScriptJump, QueScriptMove,
                                 QueScriptBwoi, QueScriptCharaMove, QueScriptCharaOff, QueScriptCharaSetFace,
                                 QueScriptSetFlag, QueScriptCheckFlag, QueScriptFunction, QueScriptCharaMoveWait>;
    static ADV_DATA_KIND KindOf(const AdvData& d) {
        return std::visit([](const ADV_DATA_CLASS& r) { return r.kind; }, d);
    }

    struct StringIdData {
        int32_t id = 0;
        std::string text;
    };
    struct ConditonFuncData {
        int32_t f = 0, c = 0, n = 0;
    };
    struct QueScriptFuncData {
        int32_t id = 0;
        QueScriptFunc func;
        void* setData = nullptr;
    };
    struct QueScriptMoveCharaPos {
        int32_t id = 0;
        int32_t time = 0;  // milliseconds; 0 or less counts as one second
        int32_t sx = 0, sy = 0, ex = 0, ey = 0;
        int32_t waitTime = 0;  // milliseconds before the movement begins
        float deltaTime = 0;
    };
};

// The condition callback: one condition of the table and the object given to SetCondition;
// nonzero means the condition holds.
using QueScriptCondFunc = std::function<int32_t(const QueScriptTypes::ConditonFuncData& setData, void* scliptData)>;
