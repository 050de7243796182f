// Memo: the finger-drawn memo pad of the game scene: pens, palette, translucency, clearing, undo
// and redo, a snapshot of the room, and ten slots that the scene keeps in files once unlocked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/MemoEvent.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class RawImage;
class RenderTexture;
class Text;
struct PointerEvent;
}  // namespace engine

class ParentScene;

class Memo : public engine::Component, public MemoPointerTarget {
public:
    static void Register();
    static constexpr int MEMO_MAX = 10;
    static constexpr int UNDO_MAX = 10;
    static constexpr int AD_TIME_MAX = 40;
    const std::array<int, 3> PEN_WIDTH{4, 8, 16};
    const std::array<int, 3> PEN_BUTTON_WIDTH{10, 30, 50};

    // A picture: one packed pixel per canvas pixel (engine::RawImage's layout, bottom row first).
    using ColorArray = std::vector<uint32_t>;
    struct UNDO_CLASS {
        ColorArray buffer;
    };

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void MemoStart();
    ColorArray& GetBuffer(int no);
    void SetBuffer();
    void OnButtonPush(int no);
    void OnSelectPen(int no);
    void OnSetColor(int no);
    void OnSaveFileNo(int no);
    void OnAlphaChange();
    void OnPointerDown(const engine::PointerEvent& data) override;
    void SelectOff();
    // The back key: closes an open selector, else the pad (as its close button), and answers true;
    // while a question, a video or a snapshot runs it only answers true. False when the pad is
    // not shown.
    bool OnBackKey();

    // The pieces of the buttons and strokes, also used directly by tests.
    void StartStroke(int pointerId, engine::Vec2 canvasPos);
    void MoveStroke(engine::Vec2 canvasPos);
    void SetColorDot(int cx, int cy);
    void SetColorLine(int sx, int sy, int ex, int ey);
    void TakeUndo();
    void Undo();
    void Redo();
    void ClearPage();
    // The pointer's position in canvas pixels.
    engine::Vec2 CanvasPos(int pointerId);
    int CanvasWidth() const { return m_width; }
    int CanvasHeight() const { return m_height; }
    bool HasPictures() const { return !m_initBuffer.empty(); }
    // The pen colour as a canvas pixel: each channel's byte is value x 255 cut toward zero, as
    // the slot files keep it.
    static uint32_t PackColor(engine::Color c);

    // Scene fields.
    engine::RawImage* m_image = nullptr;  // the canvas: its picture file is the blank page
    engine::Image* m_colorImage = nullptr;
    engine::Image* m_saveImage = nullptr;
    MemoEvent* m_event = nullptr;
    engine::Object* m_penImage = nullptr;
    engine::Object* m_penSelect = nullptr;
    engine::Object* m_colorSelect = nullptr;
    engine::Object* m_fileSelect = nullptr;
    engine::Object* m_selectBG = nullptr;
    engine::Object* m_adBg = nullptr;
    std::vector<engine::Image*> m_colorSelectImage;
    ParentScene* m_scene = nullptr;
    engine::Text* m_adNum = nullptr;
    engine::Object* m_renderCamera = nullptr;
    engine::RenderTexture* m_renderTexture = nullptr;
    engine::Button* m_undoButton = nullptr;
    engine::Button* m_redoButton = nullptr;
    engine::Text* m_alphaText = nullptr;

    // State.
    bool m_touchFlag = false;
    int m_touchId = 0;
    engine::Vec2 m_touchPos;
    engine::Vec2 m_imagePos;
    // The canvas image doubles as the drawing texture: its buffer is what the canvas shows.
    engine::RawImage* m_drawTexture = nullptr;
    int buffNo = 0;
    std::array<ColorArray, MEMO_MAX> m_buffer;
    std::array<UNDO_CLASS, UNDO_MAX> m_undoBuffer;
    int m_undoNum = 0;
    int m_undoMax = 0;
    ColorArray m_initBuffer;
    engine::Color m_setColor{0, 0, 0, 1};
    int m_setDot = 0;
    int m_phase = 0;

private:
    void Upload();
    void AskUnlock();
    void Unlock();
    void StepPhase(float dt);
    void StepSnapshot();
    void ToggleSelector(engine::Object* selector);
    void SetUndoButtons(bool undo, bool redo);
    void SetUndoInteractable(bool on);
    void SetRedoInteractable(bool on);
    void AskScene(const char* op);
    void SetAdNum(const std::string& text);
    void SetPanelShown(bool shown);
    bool Unlocked() const;
    int m_adSecond = 0;             // whole seconds of the countdown shown last
    int m_width = 0, m_height = 0;  // the canvas in pixels (the blank page's size)
    ColorArray m_empty;
    int m_renderMemo = 0;
    float m_timer = 0;
};
