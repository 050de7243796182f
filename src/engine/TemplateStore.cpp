/*
 * Turns a template address into a parsed JSON document, together with the templates it nests.
 * Fetch resolves the path and snapshots the cached addresses on the calling side, ReadTree reads
 * and parses on the worker without touching the cache, and the completion step stores the results
 * before calling back. Get then answers from the cache alone.
 */
#include "engine/TemplateStore.h"

#include <set>

#include "engine/FileUtil.h"
#include "engine/SceneData.h"

namespace engine {

// The pointer refers into the cached document, so it lasts only until that entry is replaced or
// the cache is cleared.
const nlohmann::json* TemplateStore::Get(const std::string& address) const {
    auto it = m_docs.find(address);
    return it == m_docs.end() ? nullptr : it->second.get();
}

bool TemplateStore::ReadTree(const std::string& path, const std::string& label, std::shared_ptr<nlohmann::json>& doc,
                             Docs& nested, std::string& error, const std::set<std::string>& known) const {
    auto text = ReadFileText(path);
    if (!text) {
        error = "cannot read " + label + " (" + path + ")";
        return false;
    }
    auto json = ParseJson(*text, path, error);
    if (!json) return false;
    doc = std::make_shared<nlohmann::json>(std::move(*json));
    // Follow nested templates breadth first; unknown addresses are left for the builder to report.
    std::vector<std::shared_ptr<nlohmann::json>> todo{doc};
    while (!todo.empty()) {
        auto cur = todo.back();
        todo.pop_back();
        for (const std::string& a : TemplateAddresses(*cur)) {
            // Skipping addresses already in nested also ends cycles: if A nests B and B nests A,
            // each is read once as a nested template and the loop runs dry.
            if (nested.count(a) || known.count(a)) continue;
            std::string p = m_source.pathOf(a);
            if (p.empty()) continue;
            auto t = ReadFileText(p);
            if (!t) {
                error = "cannot read template '" + a + "' (" + p + ")";
                return false;
            }
            auto j = ParseJson(*t, p, error);
            if (!j) return false;
            auto sp = std::make_shared<nlohmann::json>(std::move(*j));
            nested[a] = sp;
            todo.push_back(sp);
        }
    }
    return true;
}

void TemplateStore::Store(const Docs& docs) {
    for (auto& [k, v] : docs) m_docs[k] = v;
}

void TemplateStore::Fetch(const std::string& address,
                          std::function<void(const nlohmann::json*, const std::string&)> done) {
    if (m_docs.count(address)) {
        // Already parsed: still complete in a later frame, never inside the call.
        m_source.runOnWorker(nullptr, [this, address, done] { done(Get(address), {}); });
        return;
    }
    std::string path = m_source.pathOf(address);
    struct Result {
        bool ok = false;
        std::shared_ptr<nlohmann::json> doc;
        Docs nested;
        std::string error;
    };
    // Shared by both callbacks: the job fills it, then the completion step reads it.
    auto res = std::make_shared<Result>();
    auto known = std::make_shared<std::set<std::string>>();
    for (auto& [k, v] : m_docs) known->insert(k);
    m_source.runOnWorker(
        [this, path, address, res, known] {
            // Reported from the job rather than at once, so that this failure also reaches done
            // through the completion step.
            if (path.empty()) {
                res->error = "no asset at address '" + address + "'";
                return;
            }
            res->ok = ReadTree(path, "template '" + address + "'", res->doc, res->nested, res->error, *known);
        },
        [this, address, res, done] {
            // On failure nothing is stored, not even nested templates that were read before the
            // bad one.
            if (!res->ok) return done(nullptr, res->error);
            Store(res->nested);
            m_docs[address] = res->doc;
            done(Get(address), {});
        });
}

}  // namespace engine
