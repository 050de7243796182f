// QueScript's characters and backgrounds: registration, loading by address, order, release and
// the timed movements.
#include <algorithm>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "script/QueScript.h"

namespace {
// Keeps the script's characters and backgrounds in two lists, m_charaData and m_bgData, and moves
// characters over time. An entry made from an address starts without an object: PollInstances
// fills it in once its load is done or drops it on failure, and AnyLoading stays true until then.
// An entry made from an existing object is complete at once. The order of m_charaData matters,
// since CharaDataRepos changes it and ReorderCharas carries it over to the children of
// m_charaNode. StartMove queues a movement and StepMoves advances it, looking the character up by
// id on each call.
engine::Assets* AssetsOrNull() {
    auto* e = engine::Engine::Current();
    return e ? &e->GetAssets() : nullptr;
}
}  // namespace

// A repeated id is not refused: a second entry is added, and lookups find the one nearer the
// front.
void QueScript::SetCharaData(int id, const std::string& fileName) {
    m_charaLoad = true;
    ScriptCharaData d;
    d.id = id;
    d.resLoadFlag = true;
    d.parent = m_charaNode;
    engine::Assets* assets = AssetsOrNull();
    if (!assets) {
        engine::LogF("script character %d ('%s'): no asset loader; left out", id, fileName.c_str());
        return;
    }
    d.load = assets->Instantiate(fileName, m_charaNode);
    m_charaData.push_back(std::move(d));
}

// No load is stored for an object handed in, so ClearCharaNode drops the entry without releasing
// or destroying the object.
void QueScript::SetCharaData(int id, engine::Object* charaData) {
    if (!charaData) return;
    if (m_charaNode) charaData->SetParent(m_charaNode);
    ScriptCharaData d;
    d.id = id;
    d.obj = charaData;
    d.parent = m_charaNode;
    d.chara = charaData->GetComponent<IScriptChara>();
    if (d.chara) d.chara->SetVisible(false);
    m_charaData.push_back(std::move(d));
}

bool QueScript::CharaDataRepos(int id) {
    auto it =
        std::find_if(m_charaData.begin(), m_charaData.end(), [id](const ScriptCharaData& c) { return c.id == id; });
    if (it == m_charaData.end()) return false;
    // Taken out before the erase, which destroys the element and invalidates the iterator.
    ScriptCharaData moved = std::move(*it);
    m_charaData.erase(it);
    m_charaData.push_back(std::move(moved));
    return true;
}

// Null means an unknown id, a character still loading, or an object without the component, so
// callers must check.
IScriptChara* QueScript::GetCharaData(int id) const {
    for (const auto& c : m_charaData)
        if (c.id == id) return c.chara;
    return nullptr;
}

void QueScript::ChangeCharaOrder(int id, int pos) {
    if (IScriptChara* c = GetCharaData(id)) c->MovePos(pos);
}

void QueScript::ClearCharaNode() {
    engine::Assets* assets = AssetsOrNull();
    for (auto& c : m_charaData) {
        if (!c.resLoadFlag || !c.load) continue;
        // The loader releases by handle, even if the load is unfinished. Without a loader, only an
        // object already taken by PollInstances can be destroyed.
        if (assets) assets->Release(c.load);
        else if (c.obj) c.obj->Destroy();
    }
    m_charaData.clear();
}

void QueScript::SetBgNode(int id, const std::string& fileName) {
    // Unlike characters, a background id already listed keeps its first entry, and no second load
    // starts.
    for (const auto& b : m_bgData)
        if (b.id == id) return;
    engine::Assets* assets = AssetsOrNull();
    if (!assets) {
        engine::LogF("script background %d ('%s'): no asset loader; left out", id, fileName.c_str());
        return;
    }
    ScriptBgData d;
    d.id = id;
    d.resLoadFlag = true;
    d.parent = m_bgNode;
    d.load = assets->Instantiate(fileName, m_bgNode);
    m_bgData.push_back(std::move(d));
}

void QueScript::SetBgNode(int id, engine::Object* bgData) {
    if (!bgData) return;
    if (m_bgNode) bgData->SetParent(m_bgNode);
    ScriptBgData d;
    d.id = id;
    d.obj = bgData;
    d.parent = m_bgNode;
    bgData->SetActive(false);
    m_bgData.push_back(std::move(d));
}

void QueScript::ClearBgNode() {
    engine::Assets* assets = AssetsOrNull();
    for (auto& b : m_bgData) {
        if (!b.resLoadFlag || !b.load) continue;
        if (assets) assets->Release(b.load);
        else if (b.obj) b.obj->Destroy();
    }
    m_bgData.clear();
}

// Takes the objects of finished instantiations. A template that cannot be instantiated is left
// out with a log line; otherwise the script would wait for it for ever.
void QueScript::PollInstances() {
    for (size_t k = 0; k < m_charaData.size();) {
        auto& c = m_charaData[k];
        // Skips entries that are complete or still in progress, so each finished load is handled
        // once.
        if (c.obj || !c.load || !c.load->IsDone()) {
            ++k;
            continue;
        }
        if (c.load->Succeeded() && c.load->Result()) {
            c.obj = c.load->Result();
            c.chara = c.obj->GetComponent<IScriptChara>();
            if (c.chara) c.chara->SetVisible(false);
            else engine::LogF("script character %d ('%s') has no character component", c.id, c.load->Address().c_str());
            ++k;
        } else {
            engine::LogF("script character %d ('%s') cannot be loaded; left out", c.id, c.load->Address().c_str());
            // The next entry slides into index k, so k stays put.
            m_charaData.erase(m_charaData.begin() + long(k));
        }
    }
    for (size_t k = 0; k < m_bgData.size();) {
        auto& b = m_bgData[k];
        if (b.obj || !b.load || !b.load->IsDone()) {
            ++k;
            continue;
        }
        if (b.load->Succeeded() && b.load->Result()) {
            b.obj = b.load->Result();
            b.obj->SetActive(false);
            ++k;
        } else {
            engine::LogF("script background %d ('%s') cannot be loaded; left out", b.id, b.load->Address().c_str());
            m_bgData.erase(m_bgData.begin() + long(k));
        }
    }
}

bool QueScript::AnyLoading() const {
    for (const auto& c : m_charaData)
        if (!c.obj) return true;
    for (const auto& b : m_bgData)
        if (!b.obj) return true;
    return false;
}

void QueScript::ReorderCharas() {
    if (m_charaNode) {
        for (size_t k = 0; k < m_charaData.size(); ++k) {
            auto& c = m_charaData[k];
            // The list index is the wanted child index; only characters out of place are moved.
            if (m_charaNode->Child(k) != c.obj && c.chara) c.chara->MovePos(int(k));
        }
    }
    m_charaLoad = false;
}

void QueScript::StartMove(int32_t id, int32_t time, int32_t x, int32_t y, int32_t waitMs) {
    QueScriptMoveCharaPos m;
    m.id = id;
    m.time = time;
    if (IScriptChara* c = GetCharaData(id)) {
        m.sx = int32_t(c->GetX());  // truncated toward zero
        m.sy = int32_t(c->GetY());
    }
    m.ex = x;
    m.ey = y;
    m.waitTime = waitMs;
    m_charaPos.push_back(m);
}

void QueScript::StepMoves(float dt) {
    for (size_t k = 0; k < m_charaPos.size();) {
        auto& m = m_charaPos[k];
        m.deltaTime += dt;
        IScriptChara* c = GetCharaData(m.id);
        // The character may have been cleared since StartMove; its movement is dropped.
        if (!c) {
            m_charaPos.erase(m_charaPos.begin() + long(k));
            continue;
        }
        const float total = m.time > 0 ? float(m.time) / 1000.0f : 1.0f;
        // Zero during the delay, which holds the character at its start. With time 500 and
        // waitTime 200, a deltaTime of 0.45 gives e = 0.25 and ratio 0.5, so x from 100 to 300
        // stands at 200.
        float e = std::max(0.0f, m.deltaTime - float(m.waitTime) / 1000.0f);
        // Clamping makes the ratio exactly 1, so the last step lands on the target. Skipping text
        // ends even a movement still in its delay.
        if (m_textSkip || e >= total) e = total;
        const float ratio = e / total;
        c->SetX(ratio * float(m.ex) + (1 - ratio) * float(m.sx));
        c->SetY(ratio * float(m.ey) + (1 - ratio) * float(m.sy));
        if (ratio >= 1) m_charaPos.erase(m_charaPos.begin() + long(k));
        else ++k;
    }
}
