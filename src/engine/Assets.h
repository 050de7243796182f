// Assets by address: assets/catalog.json maps addresses to files (below assets/, or below the
// build's folder of generated files for entries that start with "@build/"). Text loads and template
// instantiation run on a worker and complete on the main thread in a later frame, never inside
// the call; a missing address completes as a failure.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Object;
class TemplateStore;

enum class LoadStatus { Pending, Succeeded, Failed };

// A handle that callers poll (IsDone) or watch (Completed, called on the main thread).
class AsyncOp {
public:
    virtual ~AsyncOp() = default;
    LoadStatus Status() const { return m_status; }
    bool IsDone() const { return m_status != LoadStatus::Pending; }
    bool Succeeded() const { return m_status == LoadStatus::Succeeded; }
    const std::string& Error() const { return m_error; }
    const std::string& Address() const { return m_address; }
    std::function<void(AsyncOp&)> Completed;
    // The operation belongs to a component: once that is destroyed, Completed is never called.
    void SetOwner(const Component& owner) {
        m_owner = owner.Token();
        m_owned = true;
    }
    bool OwnerGone() const { return m_owned && m_owner.expired(); }

    // For the loaders: finish the operation (main thread) and fire the callback.
    void Finish(LoadStatus status, std::string error = {});

protected:
    std::string m_address;
    LoadStatus m_status = LoadStatus::Pending;
    std::string m_error;
    OwnerToken m_owner;
    bool m_owned = false;
    friend class Assets;
    friend class SceneManager;
};

class TextLoad : public AsyncOp {
public:
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
    friend class Assets;
};

class InstanceLoad : public AsyncOp {
public:
    Object* Result() const { return m_result; }

private:
    Object* m_result = nullptr;
    Object* m_parent = nullptr;
    std::string m_text, m_file;
    friend class Assets;
};

class Assets {
public:
    // Catalog entries are paths below assetDir, absolute paths, or "@build/" and a path below
    // generatedDir (files that the build makes).
    explicit Assets(std::string assetDir, std::string generatedDir = {});
    ~Assets();

    const std::string& AssetDir() const { return m_assetDir; }
    // Reads assets/catalog.json; a broken catalog is logged and leaves the catalog empty.
    bool LoadCatalog();
    void SetCatalogEntry(const std::string& address, const std::string& file) { m_catalog[address] = file; }
    // Full path of an address from the catalog; empty when the address is unknown.
    std::string PathOf(const std::string& address) const;
    // Sprites also accept a plain path below the asset folder.
    std::string PathOfSpriteOrFile(const std::string& addressOrPath) const;

    std::shared_ptr<TextLoad> LoadText(const std::string& address);
    // The template's root becomes a child of parent (nullptr: a root object of the main loaded
    // scene, or of the root scene when none is loaded).
    std::shared_ptr<InstanceLoad> Instantiate(const std::string& address, Object* parent = nullptr);
    // Frees what the operation holds; an instantiated object is destroyed.
    void Release(const std::shared_ptr<AsyncOp>& op);

    // Frame step 2: deliver finished work to its callbacks.
    void DeliverCompleted();
    // Runs a job on the worker; 'done' runs on the main thread in DeliverCompleted.
    void RunOnWorker(std::function<void()> job, std::function<void()> done);
    TemplateStore& Templates() { return *m_templates; }
    // Work not yet delivered (tests and screenshots wait for it).
    int PendingCount() const;
    // Blocks until the worker has nothing queued (benchmarks, screenshots).
    void WaitIdle();

private:
    struct Job {
        std::function<void()> work, done;
    };
    void WorkerLoop();

    std::string m_assetDir, m_generatedDir;
    std::unordered_map<std::string, std::string> m_catalog;
    std::unique_ptr<TemplateStore> m_templates;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv, m_idleCv;
    std::deque<Job> m_queue;
    std::vector<std::function<void()>> m_finished;
    int m_pending = 0, m_running = 0;
    bool m_stop = false;
    std::thread m_worker;
};

}  // namespace engine
