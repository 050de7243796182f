// RoomHost: what the room views reach of the game scene. The game scene implements it; the room
// tests use a small recording stand-in, so a view's behaviour is tested without the whole scene.
#pragma once

#include "game/ItemListHost.h"
#include "shell/SoundChannels.h"

class RoomHost {
public:
    using ITEM_ID = ItemListHost::ITEM_ID;

    virtual ~RoomHost() = default;

    // Shows view no through the game scene: stores it, and may start a story script.
    virtual void ChangeBG(int no) = 0;
    // Shows or hides the tap-blocking layer.
    virtual void ClickNG(bool ng) = 0;
    virtual void SetItemList(ITEM_ID itemId) = 0;
    virtual void UnsetItemList(ITEM_ID itemId) = 0;
    virtual ITEM_ID GetSelectItem() const = 0;
    // False (and nothing shown) while the detail window is closing.
    virtual bool StartDetailWindow(ITEM_ID itemId) = 0;
    virtual void AddCardNum() = 0;
    // Information text "ST_INFO_" + no for maxTime seconds (0: until replaced); no = 0 clears it.
    virtual void SetInfoText(int no, float maxTime) = 0;
    virtual void StartGameSave() = 0;
    virtual void StartScript(int no) = 0;

    // Sounds, by sound-effect number (GLOBAL_DATA_DEFINE).
    virtual void PlaySe(int seNo) = 0;
    virtual void PlayLoopSe(int seNo) = 0;
    virtual void PlaySeClip(const SoundClip& clip) = 0;
    virtual void StopLoopSe() = 0;

    // The navigation buttons, shown when the view has a neighbour that way.
    virtual void SetLeftButtonActive(bool active) = 0;
    virtual void SetRightButtonActive(bool active) = 0;
    virtual void SetBackButtonActive(bool active) = 0;
};
