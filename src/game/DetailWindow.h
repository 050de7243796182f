// DetailWindow: the item detail panel: one item's large picture, opened and closed by its own
// animator (bool "WindowIn"); the air parts combine in it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class ItemDetailObject;
class ItemListHost;

class DetailWindow : public engine::Component {
public:
    static void Register();
    enum DETAIL_STATUS : int {
        DETAIL_STATUS_NON = 0,
        DETAIL_STATUS_START_ANIM = 1,
        DETAIL_STATUS_WAIT = 5,
        DETAIL_STATUS_END_ANIM = 10,
    };
    static constexpr int WINDOW_WIDTH = 496;

    void Start() override;
    void Update(float dt) override;

    void SetScene(ItemListHost* scene);
    void SetCloseSePlayFunc(std::function<void()> fn) { m_seFunc = std::move(fn); }
    void StartWindow(int itemId);
    void EndWindow(bool se);
    void Reset() { EndWindow(false); }
    int GetItemId() const { return m_status != DETAIL_STATUS_NON ? m_itemId : -1; }
    bool IsOpen() const { return m_status != DETAIL_STATUS_NON; }
    bool IsDraw() const { return m_status == DETAIL_STATUS_WAIT; }
    bool IsCloseAnim() const { return m_status >= DETAIL_STATUS_END_ANIM; }
    // The panel's close button: through the game scene (which also clears the item's name).
    void OnClickClose();

    engine::Object* m_itemParent = nullptr;
    std::vector<ItemDetailObject*> m_itemObject;
    engine::Animator* m_anim = nullptr;
    int m_status = DETAIL_STATUS_NON;
    std::function<void()> m_seFunc;

private:
    void Collect();
    float AnimTime() const;
    ItemListHost* m_scene = nullptr;
    bool m_collected = false;
    int m_itemId = -1;
};
