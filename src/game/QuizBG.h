// QuizBG: the base of one room view: its three neighbour numbers, its item objects and the start
// drawing that runs every time the view is shown.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
}
class GameMainScene;
class ItemMainObject;

class QuizBG : public engine::Component {
public:
    static void Register();
    void Start() override;
    void OnDestroy() override;

    virtual void SetScene(GameMainScene* scene);
    // Runs every time the view becomes the shown view. Overrides call this first.
    virtual void StartDraw();

    // Taps on the view's hotspots. Until a view has a class of its own these follow the house
    // map's plain links (m_hotspotBg, m_hotspotOneBg, m_doorBg).
    virtual void OnClick(int no);
    virtual void OnClick();
    virtual void DoorClick();

    int GetLeftBgNo() const { return m_leftBg; }
    int GetRightBgNo() const { return m_rightBg; }
    int GetBackBgNo() const { return m_backBg; }
    const std::vector<ItemMainObject*>& ItemData() { BuildItemData(); return m_itemData; }

    // Neighbours: 0 or less is none.
    int m_leftBg = 0;
    int m_rightBg = 0;
    int m_backBg = 0;
    // Plain links of the house map: target of Hotspot k at index k (0: none), of "Hotspot", of "Door".
    std::vector<int> m_hotspotBg;
    int m_hotspotOneBg = 0;
    int m_doorBg = 0;
    int m_drawCount = 0;  // how often StartDraw ran (tests, automation)

protected:
    void StartSaveData();
    // Shows obj and makes its image opaque, keeping the colour.
    static void SetDrawObject(engine::Object* obj);

    GameMainScene* m_scene = nullptr;

private:
    void BuildItemData();
    std::vector<ItemMainObject*> m_itemData;
    bool m_itemBuilt = false;
};
