/*
 * Paints strokes into in-memory pages and shows the current one, m_buffer[buffNo], by copying it
 * into the canvas image. Start takes the image's own pixels as the blank page; until that
 * succeeds, strokes, undo and clearing do nothing. Strokes and clearing save the old picture
 * through TakeUndo, edit the page and then call Upload. Buttons that need an answer open a dialog
 * and set m_phase; Update polls for the answer, follows the pen and runs the two-step snapshot.
 * Slots, saving, snapshot, undo and redo need the unlock, which phases 10 to 13 obtain.
 */
#include "game/Memo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/RenderTarget.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/MemoDraw.h"
#include "shell/ParentScene.h"
#include "shell/QueTouch.h"
#include "state/GlobalData.h"

namespace {
// Cuts first and clamps after, so 0.5 gives 127 (from 127.5) and 1.2 gives 255 (from 306) instead
// of wrapping in the byte.
uint8_t Trunc255(float v) { return uint8_t(std::clamp(int(v * 255.0f), 0, 255)); }
// Where the snapshot lands on the canvas: above the bottom strip.
constexpr int kSnapshotY = 40;
}  // namespace

uint32_t Memo::PackColor(engine::Color c) {
    return engine::RawImage::Pack(Trunc255(c.r), Trunc255(c.g), Trunc255(c.b), Trunc255(c.a));
}

void Memo::Start() {
    // A panel built from its template cannot name the scene's controller: take the scene's own.
    if (!m_scene && GetObject()->GetScene())
        for (auto& root : GetObject()->GetScene()->Roots())
            if ((m_scene = root->GetComponentInChildren<ParentScene>(true))) break;
    if (m_alphaText) ParentScene::SetText(m_alphaText, "ST_MENU030");
    SetUndoButtons(false, false);
    if (m_event) m_event->SetItemObject(this);
    if (m_colorImage) m_colorImage->SetColor(m_setColor);
    SelectOff();

    if (!m_image) return;
    m_imagePos = QueTouch::ChangeGamePos(m_image->GetObject());
    // On failure m_initBuffer stays empty, so HasPictures is false and the drawing methods return
    // without touching a page.
    if (!m_image->LoadPixels()) {
        engine::Log("not texture 2d");
        return;
    }
    m_width = m_image->PixelWidth();
    m_height = m_image->PixelHeight();
    m_initBuffer = m_image->Pixels();
    for (auto& u : m_undoBuffer) u.buffer.assign(m_initBuffer.size(), 0);
    for (auto& b : m_buffer) b = m_initBuffer;
    // Must be set before Upload, which returns at once without a drawing texture.
    m_drawTexture = m_image;
    Upload();
}

void Memo::OnDestroy() {
    // Swapping with a temporary frees the memory here; clear() would keep the capacity.
    for (auto& u : m_undoBuffer) ColorArray().swap(u.buffer);
    for (auto& b : m_buffer) ColorArray().swap(b);
    ColorArray().swap(m_initBuffer);
    m_drawTexture = nullptr;
}

// Returns the page itself, so a caller can fill it in place and then call SetBuffer to show it if
// it is the current one. A number outside 0 to 9 gives a shared scratch array, emptied on each
// such call.
Memo::ColorArray& Memo::GetBuffer(int no) {
    if (no < 0 || no >= MEMO_MAX) {
        m_empty.clear();
        return m_empty;
    }
    return m_buffer[size_t(no)];
}

void Memo::Upload() {
    // Keeps the copy inside both arrays, since a page handed out by GetBuffer may have been
    // resized. On a mismatch the canvas stays as it was.
    if (!m_drawTexture || m_buffer[size_t(buffNo)].size() != m_drawTexture->Pixels().size()) return;
    std::memcpy(m_drawTexture->Pixels().data(), m_buffer[size_t(buffNo)].data(), m_buffer[size_t(buffNo)].size() * 4);
    m_drawTexture->Apply();
}

void Memo::SetBuffer() { Upload(); }

bool Memo::Unlocked() const { return GlobalData::IsMemoSaveFlag(); }

void Memo::MemoStart() {
    // The history survives closing the pad, so the buttons are set from it again. Redo needs a
    // saved picture after the current position.
    SetUndoButtons(m_undoNum > 0, m_undoNum + 1 < m_undoMax);
    SetPanelShown(true);
}

void Memo::SetPanelShown(bool shown) {
    if (auto* a = GetObject()->GetComponent<engine::Animator>()) a->SetBool("Start", shown);
}

bool Memo::OnBackKey() {
    auto* anim = GetObject()->GetComponent<engine::Animator>();
    if (!anim || !anim->GetBool("Start")) return false;
    // A pending question or snapshot swallows the key, so the pad does not close underneath it.
    if (m_phase != 0 || m_renderMemo != 0) return true;
    for (engine::Object* o : {m_penSelect, m_colorSelect, m_fileSelect})
        if (o && o->ActiveSelf()) {
            ToggleSelector(o);
            return true;
        }
    OnButtonPush(4);
    return true;
}

void Memo::SelectOff() {
    for (engine::Object* o : {m_penSelect, m_colorSelect, m_fileSelect, m_selectBG})
        if (o) o->SetActive(false);
}

// At most one selector is open: SelectOff hides them all before the chosen one appears. Choosing
// the one already open just closes it.
void Memo::ToggleSelector(engine::Object* selector) {
    if (selector && selector->ActiveSelf()) {
        if (m_scene) m_scene->CancelSePlay();
        SelectOff();
        return;
    }
    SelectOff();
    if (m_scene) m_scene->KetteiSePlay();
    if (selector) selector->SetActive(true);
    if (m_selectBG) m_selectBG->SetActive(true);
}

void Memo::AskUnlock() {
    SelectOff();
    if (m_scene) m_scene->KetteiSePlay();
    m_phase = 10;
    if (m_scene) m_scene->StartYNWindow(GlobalData::GetStringData("ST_MENU005"));
}

// Pen, colour, clear and close (0, 1, 2 and 4) work while locked; 3 and 5 to 8 open the unlock
// question instead. Closing saves only when unlocked.
void Memo::OnButtonPush(int no) {
    if (m_renderMemo != 0) return;
    switch (no) {
    case 0: ToggleSelector(m_penSelect); break;
    case 1: ToggleSelector(m_colorSelect); break;
    case 2:
        SelectOff();
        if (m_scene) m_scene->KetteiSePlay();
        m_phase = 1;
        if (m_scene) m_scene->StartYNWindow(GlobalData::GetStringData("ST_MENU002"));
        break;
    case 3:
        if (Unlocked()) {
            SelectOff();
            if (m_scene) m_scene->KetteiSePlay();
            AskScene("StartMemoSave");
        } else {
            AskUnlock();
        }
        break;
    case 4:
        if (Unlocked()) AskScene("StartMemoSave");
        SelectOff();
        if (m_scene) m_scene->CancelSePlay();
        SetPanelShown(false);
        break;
    case 5:
        if (Unlocked()) {
            SelectOff();
            if (m_scene) m_scene->KetteiSePlay();
            m_phase = 20;
            if (m_scene) m_scene->StartYNWindow(GlobalData::GetStringData("ST_MENU023"));
        } else {
            AskUnlock();
        }
        break;
    case 6:
        if (Unlocked()) ToggleSelector(m_fileSelect);
        else AskUnlock();
        break;
    case 7:
        if (Unlocked()) Undo();
        else AskUnlock();
        break;
    case 8:
        if (Unlocked()) Redo();
        else AskUnlock();
        break;
    default: break;
    }
}

void Memo::OnSelectPen(int no) {
    // The number also indexes PEN_WIDTH on every dot and line, so a bad one must not reach
    // m_setDot. Number 1 gives an 8 pixel pen and an icon 30 wide.
    if (no < 0 || no >= int(PEN_WIDTH.size())) return;
    m_setDot = no;
    float w = float(PEN_BUTTON_WIDTH[size_t(no)]);
    if (m_penImage) m_penImage->SetSize({w, w});
    if (m_scene) m_scene->KetteiSePlay();
    SelectOff();
}

void Memo::OnSetColor(int no) {
    if (no < 0 || no >= int(m_colorSelectImage.size()) || !m_colorSelectImage[size_t(no)]) return;
    m_setColor = m_colorSelectImage[size_t(no)]->GetColor();
    if (m_colorImage) m_colorImage->SetColor(m_setColor);
    if (m_scene) m_scene->KetteiSePlay();
    SelectOff();
}

void Memo::OnSaveFileNo(int no) {
    if (no < 0 || no >= MEMO_MAX) return;
    // The saved pictures belong to the page being left; without this reset, Undo would copy them
    // over the new page.
    m_undoNum = m_undoMax = 0;
    buffNo = no;
    SetUndoButtons(false, false);
    SetBuffer();
    if (m_scene) m_scene->KetteiSePlay();
    SelectOff();
}

void Memo::OnAlphaChange() {
    if (m_scene) m_scene->CursorSePlay();
    if (!m_image) return;
    // The alpha itself is the toggle's state: 169/255 is about 0.66, below the limit, so the next
    // press makes the canvas opaque, and 1 is above it.
    if (m_image->GetColor().a < 0.8f) {
        m_image->SetAlpha(1);
        if (m_alphaText) ParentScene::SetText(m_alphaText, "ST_MENU031");
    } else {
        m_image->SetAlpha(169.0f / 255.0f);
        if (m_alphaText) ParentScene::SetText(m_alphaText, "ST_MENU030");
    }
}

// Adds half the canvas size to the offset from the image's position: on a canvas 600 wide, a touch
// 10 to the right of it gives x = 310. The position is read on every call, so a moving panel is
// followed. The result is not limited to the canvas.
engine::Vec2 Memo::CanvasPos(int pointerId) {
    engine::Vec2 p = QueTouch::ChangeScreenPos(QueTouch::GetTouchPos(pointerId));
    if (m_image) m_imagePos = QueTouch::ChangeGamePos(m_image->GetObject());
    p.x = p.x - m_imagePos.x + float(m_width / 2);
    p.y = p.y - m_imagePos.y + float(m_height / 2);
    return {std::trunc(p.x), std::trunc(p.y)};
}

void Memo::OnPointerDown(const engine::PointerEvent& data) {
    // One stroke at a time: further pointers are ignored until the first one is lifted.
    if (m_touchFlag || data.pointerId < -1) return;
    StartStroke(data.pointerId, CanvasPos(data.pointerId));
}

void Memo::StartStroke(int pointerId, engine::Vec2 canvasPos) {
    if (!HasPictures()) return;
    // Taken once, before the first dot, so a single undo removes the whole stroke.
    TakeUndo();
    m_touchId = pointerId;
    m_touchPos = canvasPos;
    SetColorDot(int(canvasPos.x), int(canvasPos.y));
    Upload();
    m_touchFlag = true;
}

// Joins the previous point to the new one, so fast movement leaves no gaps. A pointer at rest
// costs no drawing or upload.
void Memo::MoveStroke(engine::Vec2 p) {
    if (p.x != m_touchPos.x || p.y != m_touchPos.y) {
        SetColorLine(int(m_touchPos.x), int(m_touchPos.y), int(p.x), int(p.y));
        Upload();
    }
    m_touchPos = p;
}

void Memo::SetColorDot(int cx, int cy) {
    if (!HasPictures()) return;
    memo::SetColorDot({&m_buffer[size_t(buffNo)], m_width, m_height}, cx, cy, PEN_WIDTH[size_t(m_setDot)],
                      PackColor(m_setColor));
}

void Memo::SetColorLine(int sx, int sy, int ex, int ey) {
    if (!HasPictures()) return;
    memo::SetColorLine({&m_buffer[size_t(buffNo)], m_width, m_height}, sx, sy, ex, ey, PEN_WIDTH[size_t(m_setDot)],
                       PackColor(m_setColor));
}

// Saves the current page at m_undoNum and steps past it, leaving m_undoNum equal to m_undoMax,
// which drops whatever could be redone. With counts 2 and 5, slot 2 is overwritten and both become
// 3.
void Memo::TakeUndo() {
    if (!HasPictures()) return;
    const ColorArray& now = m_buffer[size_t(buffNo)];
    int n = m_undoNum;
    if (n >= UNDO_MAX) {
        // With ten pictures held, the oldest is moved to the end and overwritten; both counts stay
        // at 10.
        std::rotate(m_undoBuffer.begin(), m_undoBuffer.begin() + 1, m_undoBuffer.end());
        m_undoBuffer[UNDO_MAX - 1].buffer = now;
    } else if (n < m_undoMax) {
        m_undoMax = n + 1;
        m_undoBuffer[size_t(n)].buffer = now;
        m_undoNum = n + 1;
    } else {
        m_undoBuffer[size_t(n)].buffer = now;
        ++m_undoNum;
        ++m_undoMax;
    }
    SetUndoButtons(true, false);
}

void Memo::Undo() {
    if (m_undoNum < 1 || !HasPictures()) return;
    if (m_scene) m_scene->CursorSePlay();
    // At the newest state the page is not saved yet, so it is stored first for Redo. After one
    // stroke the counts are 1 and 1: TakeUndo makes them 2 and 2, the two decrements bring
    // m_undoNum to 0, and slot 0, the page before the stroke, returns.
    if (m_undoNum >= m_undoMax) {
        TakeUndo();
        --m_undoNum;
    }
    --m_undoNum;
    m_buffer[size_t(buffNo)] = m_undoBuffer[size_t(m_undoNum)].buffer;
    Upload();
    SetUndoInteractable(m_undoNum > 0);
    SetRedoInteractable(true);
}

void Memo::Redo() {
    // Counts 0 and 2 allow one redo: slot 1 comes back, and then 1 + 1 < 2 fails, so the button is
    // turned off.
    if (m_undoNum + 1 >= m_undoMax || !HasPictures()) return;
    if (m_scene) m_scene->CursorSePlay();
    ++m_undoNum;
    m_buffer[size_t(buffNo)] = m_undoBuffer[size_t(m_undoNum)].buffer;
    Upload();
    SetUndoInteractable(true);
    SetRedoInteractable(m_undoNum + 1 < m_undoMax);
}

void Memo::ClearPage() {
    if (!HasPictures()) return;
    // Saved before the overwrite, so clearing can be undone.
    TakeUndo();
    m_buffer[size_t(buffNo)] = m_initBuffer;
    Upload();
}

void Memo::SetUndoButtons(bool undo, bool redo) {
    SetUndoInteractable(undo);
    SetRedoInteractable(redo);
}
void Memo::SetUndoInteractable(bool on) {
    if (m_undoButton) m_undoButton->SetInteractable(on);
}
void Memo::SetRedoInteractable(bool on) {
    if (m_redoButton) m_redoButton->SetInteractable(on);
}

// Calls the operation by its registered name, because the scene is known here only as a
// ParentScene. A scene without that operation is logged, not treated as an error.
void Memo::AskScene(const char* op) {
    if (!m_scene) return;
    if (!engine::Registry::Get().Call(*m_scene, op, 0)) engine::Log(std::string("Memo: the scene has no ") + op);
}

void Memo::SetAdNum(const std::string& text) {
    if (m_adNum) m_adNum->SetText(text);
}

// Reached from a successful reward (phase 11) and from the end of the countdown (phase 13).
void Memo::Unlock() {
    GlobalData::SetMemoSaveFlag();
    if (m_adBg) m_adBg->SetActive(false);
    AskScene("StartMemoSave");
    AskScene("StartGameSave");
    if (m_scene) {
        m_scene->BannerStart();
        m_scene->TopBannerStart();
    }
    m_phase = 0;
}

void Memo::Update(float dt) {
    if (m_touchFlag) {
        // The stroke ends here by polling; there is no pointer-up handler.
        if (QueTouch::IsTouch(m_touchId)) MoveStroke(CanvasPos(m_touchId));
        else m_touchFlag = false;
    }
    StepPhase(dt);
    StepSnapshot();
}

void Memo::StepPhase(float dt) {
    // Without a scene there is no dialog: every question is answered "no".
    auto answer = [this] { return m_scene ? m_scene->GetWindowSelectButton() : 1; };
    // Phases 11 to 13 use m_scene unchecked, so they are left when it is null. Phases 1, 10 and 20
    // get the answer 1 in that case and never reach their "yes" branch.
    if (!m_scene && m_phase >= 11 && m_phase < 20) m_phase = 0;
    // For the questions, 0 is yes and 1 is no; another value means no answer yet, and the phase is
    // kept.
    switch (m_phase) {
    case 1: {
        int a = answer();
        if (a == 0) {
            ClearPage();
            m_phase = 0;
        } else if (a == 1) {
            m_phase = 0;
        }
        break;
    }
    case 10: {
        int a = answer();
        if (a == 1) {
            m_phase = 0;
        } else if (a == 0) {
            m_scene->BannerStop();
            SetAdNum("");
            if (m_adBg) m_adBg->SetActive(true);
            m_scene->StartReward();
            m_phase = 11;
        }
        break;
    }
    case 11:
        // Once the reward has stopped, success unlocks, an error falls back to the banner with a
        // countdown, and neither of them returns to idle still locked.
        if (!m_scene->IsStopReward()) break;
        if (m_scene->IsSuccessReward()) {
            Unlock();
        } else if (m_scene->IsErrorReward()) {
            m_phase = 12;
            m_scene->BannerStart();
            m_scene->MyBannerStart();
        } else {
            if (m_adBg) m_adBg->SetActive(false);
            m_phase = 0;
        }
        break;
    case 12:
        // The countdown starts only when the banner succeeds; if it stops instead, a message is
        // shown and the pad stays locked.
        if (m_scene->IsMyBannerSuccess()) {
            m_phase = 13;
            m_timer = 0;
            m_adSecond = 0;
            SetAdNum(std::to_string(AD_TIME_MAX));
        } else if (m_scene->IsMyBannerStop()) {
            m_scene->BannerStop();
            m_scene->MyBannerStop();
            m_scene->StartWindow(GlobalData::GetStringData("ST_MENU001"), 0, {});
            if (m_adBg) m_adBg->SetActive(false);
            m_phase = 0;
        }
        break;
    case 13: {
        m_timer += dt;
        int s = int(m_timer);
        // Acts once per whole second: at 1 the text is 39, at 40 it is 0, and at 41 the unlock
        // follows.
        if (s != m_adSecond) {
            m_adSecond = s;
            if (s <= AD_TIME_MAX) {
                SetAdNum(std::to_string(AD_TIME_MAX - s));
            } else {
                m_scene->BannerStop();
                m_scene->MyBannerStop();
                Unlock();
            }
        }
        break;
    }
    case 20: {
        int a = answer();
        if (a == 1) {
            m_phase = 0;
        } else if (a == 0) {
            // Saved while the page is still untouched, so the snapshot can be undone.
            TakeUndo();
            if (m_renderCamera) m_renderCamera->SetActive(true);
            m_renderMemo = 1;
            m_phase = 0;
        }
        break;
    }
    default: break;
    }
}

void Memo::StepSnapshot() {
    // StepPhase runs earlier in the same Update, so a new request becomes 2 here and the picture
    // is taken on the next Update, after the camera has been active for a frame.
    if (m_renderMemo == 1) {
        m_renderMemo = 2;
        return;
    }
    if (m_renderMemo != 2) return;
    std::vector<uint32_t> shot;
    if (m_renderTexture && m_drawTexture && m_renderTexture->Render(shot)) {
        int rw = m_renderTexture->m_pixelWidth, rh = m_renderTexture->m_pixelHeight;
        std::vector<uint32_t>& px = m_drawTexture->Pixels();
        // The copy goes row by row because the widths may differ. Rows count from the bottom, so
        // shot row 0 lands on canvas row 40, and what does not fit is cut off.
        int w = std::min(rw, m_width);
        for (int y = 0; y < rh && y + kSnapshotY < m_height; ++y)
            std::memcpy(&px[size_t(y + kSnapshotY) * m_width], &shot[size_t(y) * rw], size_t(w) * 4);
        m_drawTexture->Apply();
        // The page takes the merged pixels back; otherwise the next Upload would erase the
        // snapshot.
        m_buffer[size_t(buffNo)] = px;
    }
    // Done even when rendering failed, so the buttons respond again.
    if (m_renderCamera) m_renderCamera->SetActive(false);
    m_renderMemo = 0;
}

// Undo and Redo have no operation of their own; by name they are reached through OnButtonPush with
// 7 and 8.
void Memo::Register() {
    engine::Registry::Get()
        .Register<Memo>("Memo")
        .Field("m_image", &Memo::m_image)
        .Field("m_colorImage", &Memo::m_colorImage)
        .Field("m_saveImage", &Memo::m_saveImage)
        .Field("m_event", &Memo::m_event)
        .Field("m_penImage", &Memo::m_penImage)
        .Field("m_penSelect", &Memo::m_penSelect)
        .Field("m_colorSelect", &Memo::m_colorSelect)
        .Field("m_fileSelect", &Memo::m_fileSelect)
        .Field("m_selectBG", &Memo::m_selectBG)
        .Field("m_adBg", &Memo::m_adBg)
        .Field("m_colorSelectImage", &Memo::m_colorSelectImage)
        .Field("m_scene", &Memo::m_scene)
        .Field("m_adNum", &Memo::m_adNum)
        .Field("m_renderCamera", &Memo::m_renderCamera)
        .Field("m_renderTexture", &Memo::m_renderTexture)
        .Field("m_undoButton", &Memo::m_undoButton)
        .Field("m_redoButton", &Memo::m_redoButton)
        .Field("m_alphaText", &Memo::m_alphaText)
        .State("m_phase", &Memo::m_phase)
        .State("m_renderMemo", &Memo::m_renderMemo)
        .State("m_touchFlag", &Memo::m_touchFlag)
        .State("m_undoNum", &Memo::m_undoNum)
        .State("m_undoMax", &Memo::m_undoMax)
        .State("buffNo", &Memo::buffNo)
        .State("m_setDot", &Memo::m_setDot)
        .State("m_timer", &Memo::m_timer)
        .Op("MemoStart", &Memo::MemoStart)
        .Op("SetBuffer", &Memo::SetBuffer)
        .Op("OnButtonPush", &Memo::OnButtonPush)
        .Op("OnSelectPen", &Memo::OnSelectPen)
        .Op("OnSetColor", &Memo::OnSetColor)
        .Op("OnSaveFileNo", &Memo::OnSaveFileNo)
        .Op("OnAlphaChange", &Memo::OnAlphaChange)
        .Op("SelectOff", &Memo::SelectOff);
}
