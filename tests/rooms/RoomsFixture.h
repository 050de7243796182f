// The 70 room views as the game scene holds them (the QuizData part of the generated scene file,
// so the house map's values are the ones tested), played through a recording stand-in for the game
// scene: views shown, sounds, items, cards, messages, tap blocking, saves and scripts.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../shell/ShellFixture.h"
#include "engine/Scene.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "game/QuizBG.h"
#include "game/QuizData.h"
#include "game/RoomHost.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

class RecordingHost : public RoomHost {
public:
    QuizData* quiz = nullptr;
    std::vector<int> views;   // every ChangeBG, in order
    std::vector<int> sounds;  // every sound effect, in order
    std::vector<int> loops;   // looped sounds started
    int loopStops = 0;
    std::vector<int> inventory;
    std::vector<int> details;  // detail windows opened
    int selected = ITEM_ID::ITEM_ID_NON;
    int cards = 0;
    int info = 0;
    bool blocked = false;
    int saves = 0;
    int script = -1;

    void ChangeBG(int no) override {
        views.push_back(no);
        if (quiz) quiz->ChangeBG(no);
    }
    void ClickNG(bool ng) override { blocked = ng; }
    void SetItemList(ITEM_ID id) override {
        if (std::find(inventory.begin(), inventory.end(), int(id)) == inventory.end()) inventory.push_back(id);
    }
    void UnsetItemList(ITEM_ID id) override {
        inventory.erase(std::remove(inventory.begin(), inventory.end(), int(id)), inventory.end());
        if (selected == id) selected = ITEM_ID::ITEM_ID_NON;
    }
    ITEM_ID GetSelectItem() const override { return ITEM_ID(selected); }
    bool StartDetailWindow(ITEM_ID id) override {
        details.push_back(id);
        return true;
    }
    void AddCardNum() override { ++cards; }
    void SetInfoText(int no, float) override { info = no; }
    void StartGameSave() override { ++saves; }
    void StartScript(int no) override { script = no; }
    void PlaySe(int se) override { sounds.push_back(se); }
    void PlayLoopSe(int se) override { loops.push_back(se); }
    void StopLoopSe() override { ++loopStops; }
    void PlaySeClip(const SoundClip&) override {}
    void SetLeftButtonActive(bool) override {}
    void SetRightButtonActive(bool) override {}
    void SetBackButtonActive(bool) override {}

    bool Heard(int se) const { return std::find(sounds.begin(), sounds.end(), se) != sounds.end(); }
    bool Holds(int item) const { return std::find(inventory.begin(), inventory.end(), item) != inventory.end(); }
};

class RoomsFixture : public ShellFixture {
protected:
    using F = GlobalData::FLAG_ID;
    using I = ItemListHost::ITEM_ID;

    void SetUp() override {
        ShellFixture::SetUp();
        std::ifstream in(std::string(LOCKBOX_SOURCE_DIR) + "/assets/scenes/GameMainScene.json");
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        auto doc = engine::ParseJson(ss.str(), "GameMainScene.json", error);
        ASSERT_TRUE(doc) << error;
        nlohmann::json quiz;
        for (auto& o : (*doc)["objects"])
            if (o["name"] == "QuizData") quiz = o;
        ASSERT_FALSE(quiz.is_null());
        nlohmann::json rooms = {{"objects", nlohmann::json::array({quiz})}};
        engine::BuildResult r = engine::BuildDocument(rooms, "rooms", [](const std::string&) { return nullptr; });
        ASSERT_TRUE(r.Ok()) << r.ErrorText();
        engine::Scene* scene = m_engine->GetWorld().CreateScene("Rooms");
        for (auto& root : r.roots) scene->AddRoot(std::move(root));
        Frames(1);
        m_quiz = Find<QuizData>("QuizData");
        ASSERT_TRUE(m_quiz);
        m_host.quiz = m_quiz;
    }

    // The game as it stands at the scene's start: flags set, the stored view shown.
    void Start(int view, std::initializer_list<F> flags = {}) {
        for (F f : flags) GlobalData::SetFlag(f);
        GlobalData::SetBgNo(view);
        m_quiz->SetScene(&m_host);
        Frames(1);
    }
    void Go(int view) {
        m_host.ChangeBG(view);
        Frames(1);
    }
    static bool Flag(F f) { return GlobalData::IsFlag(f); }
    int Shown() const { return m_quiz->GetBgNo(); }
    QuizBG* View(int no) { return m_quiz->GetBG(no); }
    template <class T>
    T* ViewAs(int no) {
        return dynamic_cast<T*>(View(no));
    }
    engine::Object* Part(int view, const std::string& path) {
        char name[8];
        std::snprintf(name, sizeof name, "BG%03d", view);
        engine::Object* v = m_engine->GetWorld().FindIncludingInactive(std::string("QuizData/") + name);
        return v ? v->Find(path) : nullptr;
    }
    bool Visible(int view, const std::string& path) {
        engine::Object* o = Part(view, path);
        return o && o->ActiveInHierarchy();
    }
    // A tap on hotspot `no` of the shown view (-1: its single hotspot).
    void Tap(int no) {
        if (no < 0) View(Shown())->OnClick();
        else View(Shown())->OnClick(no);
    }
    void TapTimes(int no, int times) {
        for (int i = 0; i < times; ++i) Tap(no);
    }
    void Door() { View(Shown())->DoorClick(); }
    void Select(I item) {
        m_host.SetItemList(item);
        m_host.selected = item;
    }
    // Frames for s seconds of frame time.
    void Wait(float s) { Frames(int(s * 60 + 0.5f)); }
    // Until the view shown is `no` and taps are free again (its own action has ended).
    bool Settled(int no, int limit = 600) {
        return Until([&] { return Shown() == no && !m_host.blocked; }, limit);
    }
    void ClearSounds() { m_host.sounds.clear(); }

    RecordingHost m_host;
    QuizData* m_quiz = nullptr;
};
