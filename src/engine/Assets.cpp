/*
 * Resolves asset addresses to files and loads them away from the caller's thread. RunOnWorker
 * queues a job with its completion; one worker thread runs the jobs in order, and DeliverCompleted
 * runs the completions on its own caller's thread, where AsyncOp::Finish reports the result. The
 * queue, the finished list and the counters are shared between the threads under m_mutex. PathOf
 * reads the catalog, so LoadCatalog has to come before the first load.
 */
#include "engine/Assets.h"

#include <SDL.h>

#include <string_view>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneData.h"
#include "engine/TemplateStore.h"
#include "engine/World.h"

namespace engine {

void AsyncOp::Finish(LoadStatus status, std::string error) {
    // Status and error are in place before the callback runs, since it is handed this handle to
    // read them.
    m_status = status;
    m_error = std::move(error);
    if (!m_error.empty()) Log(m_error);
    if (Completed && !OwnerGone()) {
        auto cb = Completed;  // the callback may drop the handle's last owner
        cb(*this);
    }
}

Assets::Assets(std::string assetDir, std::string generatedDir)
    : m_assetDir(std::move(assetDir)),
      m_generatedDir(std::move(generatedDir)),
      m_templates(std::make_unique<TemplateStore>(
          TemplateStore::Source{[this](const std::string& address) { return PathOf(address); },
                                [this](std::function<void()> job, std::function<void()> done) {
                                    RunOnWorker(std::move(job), std::move(done));
                                }})) {
    // PathOf joins folder and file name by plain concatenation, so both folders need the closing
    // slash. An empty one stays empty, which PathOf takes to mean that there is no generated
    // folder.
    for (std::string* dir : {&m_assetDir, &m_generatedDir})
        if (!dir->empty() && dir->back() != '/') *dir += '/';
    // Started last, when the queue, the mutex and the condition variables it uses are built.
    m_worker = std::thread([this] { WorkerLoop(); });
}

Assets::~Assets() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep. A running job is finished, but jobs still queued are dropped.
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

bool Assets::LoadCatalog() {
    std::string file = m_assetDir + "catalog.json";
    auto text = ReadFileText(file);
    if (!text) {
        Log("cannot read " + file);
        return false;
    }
    std::string err;
    auto json = ParseJson(*text, file, err);
    if (!json || !json->is_object()) {
        Log(err.empty() ? file + ": the catalog is not a JSON object" : err);
        return false;
    }
    for (auto& [k, v] : json->items()) {
        if (v.is_string()) m_catalog[k] = v.get<std::string>();
        else Log(file + ": entry '" + k + "' is not a file name");
    }
    return true;
}

std::string Assets::PathOf(const std::string& address) const {
    auto it = m_catalog.find(address);
    if (it == m_catalog.end()) return {};
    const std::string& f = it->second;
    static constexpr std::string_view kGenerated = "@build/";
    // With the generated folder "/gen/", the entry "@build/a.png" gives "/gen/a.png". Other
    // entries are absolute when they begin with a slash and otherwise lie under the asset folder.
    if (f.compare(0, kGenerated.size(), kGenerated) == 0)
        return m_generatedDir.empty() ? std::string() : m_generatedDir + f.substr(kGenerated.size());
    return !f.empty() && f[0] == '/' ? f : m_assetDir + f;
}

std::string Assets::PathOfSpriteOrFile(const std::string& addressOrPath) const {
    std::string p = PathOf(addressOrPath);
    if (!p.empty()) return p;
    // Plain paths stay inside the asset folder.
    if (addressOrPath.empty() || addressOrPath[0] == '/' || addressOrPath.find("..") != std::string::npos) return {};
    return m_assetDir + addressOrPath;
}

std::shared_ptr<TextLoad> Assets::LoadText(const std::string& address) {
    auto op = std::make_shared<TextLoad>();
    op->m_address = address;
    std::string path = PathOf(address);
    // The worker writes result and the completion reads it later; the mutex they pass through in
    // between orders the two, so result needs no lock. An unknown address takes the same route,
    // which leaves the caller time to set Completed before the failure arrives.
    auto result = std::make_shared<std::optional<std::string>>();
    RunOnWorker(
        [path, result] {
            if (!path.empty()) *result = ReadFileText(path);
        },
        [op, path, result, address] {
            if (path.empty()) return op->Finish(LoadStatus::Failed, "no asset at address '" + address + "'");
            if (!*result) return op->Finish(LoadStatus::Failed, "cannot read asset '" + address + "' (" + path + ")");
            op->m_text = std::move(**result);
            op->Finish(LoadStatus::Succeeded);
        });
    return op;
}

std::shared_ptr<InstanceLoad> Assets::Instantiate(const std::string& address, Object* parent) {
    auto op = std::make_shared<InstanceLoad>();
    op->m_address = address;
    op->m_parent = parent;
    m_templates->Fetch(address, [this, op, address](const nlohmann::json* doc, const std::string& error) {
        if (!doc) return op->Finish(LoadStatus::Failed, error);
        BuildResult r = BuildDocument(*doc, address, [this](const std::string& a) { return m_templates->Get(a); });
        if (!r.Ok() || r.roots.empty()) return op->Finish(LoadStatus::Failed, r.ErrorText());
        Object* parent = op->m_parent;
        World* w = World::Current();
        // Checked on delivery, because the parent may be destroyed while the document loads.
        if (parent && parent->IsDestroyed())
            return op->Finish(LoadStatus::Failed, "instantiate '" + address + "': the parent is gone");
        if (parent) {
            auto root = std::move(r.roots.front());
            Object* raw = root.get();
            Scene* s = parent->GetScene();
            if (!s) return op->Finish(LoadStatus::Failed, "instantiate '" + address + "': the parent is in no scene");
            s->AddRoot(std::move(root))->SetParent(parent);
            op->m_result = raw;
        } else {
            Scene* s = w ? w->ActiveScene() : nullptr;
            if (!s) return op->Finish(LoadStatus::Failed, "instantiate '" + address + "': no scene is loaded");
            op->m_result = s->AddRoot(std::move(r.roots.front()));
        }
        op->Finish(LoadStatus::Succeeded);
    });
    return op;
}

void Assets::Release(const std::shared_ptr<AsyncOp>& op) {
    if (!op) return;
    if (auto* inst = dynamic_cast<InstanceLoad*>(op.get())) {
        if (inst->m_result && !inst->m_result->IsDestroyed()) inst->m_result->Destroy();
        inst->m_result = nullptr;
    } else if (auto* text = dynamic_cast<TextLoad*>(op.get())) {
        // Swapping with an empty string gives the memory back, where clear() would usually keep
        // the capacity.
        std::string().swap(text->m_text);
    }
}

void Assets::RunOnWorker(std::function<void()> job, std::function<void()> done) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back({std::move(job), std::move(done)});
        ++m_pending;
    }
    m_cv.notify_one();
}

void Assets::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) {
                // Decoders leave SDL's per-thread error text here; free it with the thread.
                SDL_TLSCleanup();
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Raised under the same lock as the pop, so WaitIdle cannot see an empty queue and no
            // running job while one is in hand.
            ++m_running;
        }
        if (job.work) job.work();
        {
            std::lock_guard lock(m_mutex);
            m_finished.push_back(std::move(job.done));
            --m_running;
        }
        m_idleCv.notify_all();
    }
}

void Assets::DeliverCompleted() {
    std::vector<std::function<void()>> done;
    {
        std::lock_guard lock(m_mutex);
        // The completions are moved out and run without the lock, so they can call RunOnWorker
        // without a deadlock. m_pending also counts queued and running jobs: with 4 pending and 3
        // finished, 1 is left.
        done.swap(m_finished);
        m_pending -= int(done.size());
    }
    // Callbacks may queue more work; that is delivered in a later frame.
    for (auto& d : done)
        if (d) d();
}

int Assets::PendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending;
}

void Assets::WaitIdle() {
    std::unique_lock lock(m_mutex);
    // This waits for the worker alone: completions still need DeliverCompleted, so PendingCount
    // can be above zero afterwards.
    m_idleCv.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

}  // namespace engine
