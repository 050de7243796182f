// Parsed template documents by address, read and parsed on the asset worker with the templates
// they nest, and kept for later instantiations.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class TemplateStore {
public:
    using Docs = std::map<std::string, std::shared_ptr<nlohmann::json>>;
    // What the store needs of the asset loader (which owns it): the file of an address, and the
    // worker that reads files and hands results back on the main thread.
    struct Source {
        std::function<std::string(const std::string& address)> pathOf;
        std::function<void(std::function<void()> job, std::function<void()> done)> runOnWorker;
    };
    explicit TemplateStore(Source source) : m_source(std::move(source)) {}

    // The parsed template, or nullptr when it has not been fetched (or failed).
    const nlohmann::json* Get(const std::string& address) const;
    // Makes the template and everything it nests available, then calls done on the main thread in
    // a later frame: with the document, or with nullptr and the error.
    void Fetch(const std::string& address, std::function<void(const nlohmann::json*, const std::string&)> done);
    // Reads a document file and every template it nests that is not cached yet (worker side).
    // Returns false with an error message on the first unreadable or malformed file.
    // 'known' lists addresses already cached, which need no reading.
    bool ReadTree(const std::string& path, const std::string& label, std::shared_ptr<nlohmann::json>& doc, Docs& nested,
                  std::string& error, const std::set<std::string>& known) const;
    // Main thread: keep what a worker read.
    void Store(const Docs& docs);
    void Clear() { m_docs.clear(); }

private:
    Source m_source;
    Docs m_docs;  // main thread only; workers get a copy of the known keys
};

}  // namespace engine
