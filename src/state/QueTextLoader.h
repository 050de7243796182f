// The seam between the string tables and whatever loads text assets by address.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// A text asset on its way; polled once per frame on the main thread.
class QueTextRequest {
public:
    virtual ~QueTextRequest() = default;
    virtual bool IsDone() const = 0;
    // After IsDone(): the text, or nothing when the asset could not be loaded.
    virtual std::optional<std::string> TakeText() = 0;
};

using QueTextLoader = std::function<std::unique_ptr<QueTextRequest>(const std::string& address)>;

// The loader every QueJsonFile uses unless it is given its own: by default the running engine's
// assets (LoadTextFromEngine). Without an engine a load fails at once (logged), so nothing waits
// for ever.
void SetQueTextLoader(QueTextLoader loader);
const QueTextLoader& GetQueTextLoader();
std::unique_ptr<QueTextRequest> LoadTextFromEngine(const std::string& address);
