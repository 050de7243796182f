// The default text loader: the running engine's asset loader, by catalog address.
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/QueTextLoader.h"

namespace {

class EngineTextRequest : public QueTextRequest {
public:
    // Dropping the handle frees the text; no Release, which would need the engine to outlive us.
    explicit EngineTextRequest(std::shared_ptr<engine::TextLoad> op) : m_op(std::move(op)) {}
    bool IsDone() const override { return m_op->IsDone(); }
    std::optional<std::string> TakeText() override {
        if (!m_op->Succeeded()) return std::nullopt;
        return m_op->Text();
    }

private:
    std::shared_ptr<engine::TextLoad> m_op;
};

}  // namespace

std::unique_ptr<QueTextRequest> LoadTextFromEngine(const std::string& address) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        engine::Log("text '" + address + "' asked for before the engine runs");
        return nullptr;
    }
    return std::make_unique<EngineTextRequest>(e->GetAssets().LoadText(address));
}
