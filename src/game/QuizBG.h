// QuizBG: the base of one room view: its three neighbour numbers, its item objects, the start
// drawing that runs every time the view is shown, and the helpers every room needs (flags, sounds,
// items and cards, its own animator, timers).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/RoomHost.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class ItemMainObject;

class QuizBG : public engine::Component {
public:
    using ITEM_ID = RoomHost::ITEM_ID;

    static void Register();

    void Start() override;
    void OnDestroy() override;

    virtual void SetScene(RoomHost* scene);
    // Runs every time the view becomes the shown view. Overrides call this first.
    virtual void StartDraw();

    // Taps on the view's hotspots: "Hotspot"k, "Hotspot", "Door". A tap the view has no use for
    // plays the OK sound.
    virtual void OnClick(int no);
    virtual void OnClick();
    virtual void DoorClick();
    // Sets the view's dials back to 0; the view that places a lock's prerequisite calls it.
    virtual void NumberReset() {}

    int GetLeftBgNo() const { return m_leftBg; }
    int GetRightBgNo() const { return m_rightBg; }
    int GetBackBgNo() const { return m_backBg; }
    const std::vector<ItemMainObject*>& ItemData() {
        BuildItemData();
        return m_itemData;
    }

    // Neighbours: 0 or less is none.
    int m_leftBg = 0;
    int m_rightBg = 0;
    int m_backBg = 0;
    int m_drawCount = 0;  // how often StartDraw ran (tests, automation)

    // Frame-time waits: the sum of frame times reaching t ends a wait of t seconds; "more than t"
    // needs a frame beyond it. The margin keeps a sum of sixtieths from missing by a rounding.
    static bool Reached(float timer, float t) { return timer >= t - 1e-4f; }
    static bool Passed(float timer, float t) { return timer > t + 1e-4f; }

protected:
    void StartSaveData();
    // Shows obj and makes its image opaque, keeping the colour.
    static void SetDrawObject(engine::Object* obj);
    static void SetActive(engine::Object* obj, bool on);

    static bool IsFlag(int flag);
    static void SetFlag(int flag);
    static bool IsClear();  // the game has been cleared

    void PlaySe(int seNo);
    void OkSe();
    void CursorSe();
    void ClearSe();

    void ChangeBG(int no);
    // Goes to view no, then plays the OK sound.
    void GoTo(int no);
    void Block(bool on);
    ITEM_ID SelectedItem() const;
    // Into the inventory, and the detail window on it.
    void GiveItem(int itemId);
    void TakeItem(int itemId);
    // A found card: its flag, its picture hidden, the counter, the detail window on the card and a
    // save. The card never enters the inventory.
    void TakeCard(int flag, engine::Object* picture);
    void ShowHint(int no);

    // The view's own animator (on the view object); layer 0 is the one the views wait for.
    engine::Animator* Anim();
    void AnimTrigger(const std::string& name);
    void AnimInt(const std::string& name, int value);
    void AnimBool(const std::string& name, bool value);
    float AnimTime();
    bool AnimFinished() { return AnimTime() >= 1; }
    // Back at the start of its state (or no animator at all).
    bool AnimRewound() { return !Anim() || AnimTime() <= 0; }

    RoomHost* m_scene = nullptr;

private:
    void BuildItemData();
    std::vector<ItemMainObject*> m_itemData;
    bool m_itemBuilt = false;
    engine::Animator* m_anim = nullptr;
    bool m_animLooked = false;
};
