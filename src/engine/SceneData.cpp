/*
 * Turns parsed JSON into detached object trees, and copies live ones. BuildDocument runs a
 * Builder, which creates objects depth first, reads their transforms and components, and hands
 * each template instance to a nested Builder. References met on the way wait in m_ctx.pending
 * until the roots exist and Resolve looks up their targets. Errors are gathered, and a single one
 * is enough for BuildDocument to return no roots. Clone walks the source tree in passes that share
 * a map from source to copy: objects, then components, then field values.
 */
#include "engine/SceneData.h"

#include <unordered_map>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"

namespace engine {

std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& file, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t line = 1;
        size_t upto = std::min<size_t>(e.byte ? e.byte - 1 : 0, text.size());
        for (size_t i = 0; i < upto; ++i)
            if (text[i] == '\n') ++line;
        std::string what = e.what();
        // Keep the library's description, drop its own position prefix.
        if (auto p = what.find(": "); p != std::string::npos) {
            auto q = what.find(": ", p + 2);
            if (q != std::string::npos) what = what.substr(q + 2);
        }
        error = file + ":" + std::to_string(line) + ": malformed JSON: " + what;
        return std::nullopt;
    }
}

namespace {

// Follows "children" but does not open the templates it finds. An entry that is no object, or
// "children" that is no list, is passed over without a message here; BuildObject reports both.
void CollectTemplates(const nlohmann::json& obj, std::set<std::string>& out) {
    if (!obj.is_object()) return;
    if (auto it = obj.find("template"); it != obj.end() && it->is_string()) out.insert(it->get<std::string>());
    if (auto it = obj.find("children"); it != obj.end() && it->is_array())
        for (auto& ch : *it) CollectTemplates(ch, out);
}

// One Builder serves one document or one template copy: m_roots is the scope in which its plain
// references are looked up, m_ctx holds its errors and pending references. It keeps the template
// lookup by reference, so the lookup must outlive it, and m_ctx.findObject captures this, so a
// Builder must stay where it was made.
class Builder {
public:
    Builder(const std::string& file, const TemplateLookup& templates) : m_templates(templates) {
        m_ctx.file = file;
        m_ctx.findObject = [this](const std::string& p) { return FindInFile(p); };
    }

    BuildResult Build(const nlohmann::json& doc) {
        BuildResult result;
        if (!doc.is_object()) {
            result.errors.push_back(m_ctx.file + ": the document is not a JSON object");
            return result;
        }
        if (auto it = doc.find("objects"); it != doc.end()) {
            if (!it->is_array()) {
                result.errors.push_back(m_ctx.file + ": \"objects\" is not a list");
                return result;
            }
            for (auto& o : *it)
                if (auto obj = BuildObject(o, nullptr, "", 0)) m_roots.push_back(std::move(obj));
        } else if (auto it2 = doc.find("object"); it2 != doc.end()) {
            if (auto obj = BuildObject(*it2, nullptr, "", 0)) m_roots.push_back(std::move(obj));
        } else {
            result.errors.push_back(m_ctx.file + ": has neither \"objects\" nor \"object\"");
            return result;
        }
        // Waits until the roots are all in m_roots, so that a reference in the first can name an
        // object in the last.
        Resolve();
        result.errors = std::move(m_ctx.errors);
        // After an error the roots stay in m_roots and are destroyed with the Builder.
        if (result.errors.empty()) result.roots = std::move(m_roots);
        return result;
    }

private:
    // A template inside a template raises the depth by one, plain children keep it: a chain of 16
    // is built and the 17th is refused. A template that includes itself ends here instead of
    // recursing without end.
    static constexpr int kMaxTemplateDepth = 16;

    // Builds one entry with its children, or returns nullptr once an error is recorded. A child
    // that fails is left out and its siblings are still built, so one run can report mistakes from
    // the whole file.
    std::unique_ptr<Object> BuildObject(const nlohmann::json& j, Object* parent, const std::string& parentPath,
                                        int depth) {
        if (!j.is_object()) {
            m_ctx.objectPath = parentPath;
            m_ctx.Error("an object entry is not a JSON object: " + detail::JsonBrief(j));
            return nullptr;
        }
        std::unique_ptr<Object> obj;
        std::string name;
        if (auto n = j.find("name"); n != j.end()) {
            if (n->is_string()) {
                name = n->get<std::string>();
            } else {
                m_ctx.objectPath = parentPath;
                m_ctx.Error("\"name\" wants text, got " + detail::JsonBrief(*n));
            }
        }
        if (auto t = j.find("template"); t != j.end()) {
            std::string addr = t->is_string() ? t->get<std::string>() : "";
            // The object does not exist yet, so messages about its template use the name written
            // in the entry.
            m_ctx.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
            const nlohmann::json* tpl = m_templates ? m_templates(addr) : nullptr;
            if (!tpl) {
                m_ctx.Error("unknown template '" + addr + "'");
                return nullptr;
            }
            if (depth >= kMaxTemplateDepth) {
                m_ctx.Error("templates nest too deep at '" + addr + "'");
                return nullptr;
            }
            // The JSON library's const operator[] must not be given a missing key, hence the
            // contains test first.
            const nlohmann::json* root = tpl->contains("object") ? &(*tpl)["object"] : nullptr;
            if (!root) {
                m_ctx.Error("template '" + addr + "' has no \"object\"");
                return nullptr;
            }
            // The template's own references resolve inside its copy: build it as its own file.
            Builder inner(addr, m_templates);
            BuildResult r = inner.BuildNested(*root, depth + 1);
            for (auto& e : r.errors) m_ctx.errors.push_back(e);
            if (r.roots.empty()) return nullptr;
            obj = std::move(r.roots.front());
            // Renaming comes after the inner Builder has resolved its references: a template with
            // the root "Button" can refer to "Button/Label" even when this copy is called "Ok".
            if (!name.empty()) obj->SetName(name);
        } else {
            obj = std::make_unique<Object>(name.empty() ? "Object" : name);
        }
        // Asks the object rather than the entry: an entry without a name has the template's own
        // name, or "Object".
        std::string path = parentPath.empty() ? obj->Name() : parentPath + "/" + obj->Name();
        m_ctx.objectPath = path;
        // On a template copy, keys present in the entry override the template's values and absent
        // ones leave them alone. The components and children read below are added to those the
        // template brought.
        ReadTransform(j, *obj);

        if (auto cs = j.find("components"); cs != j.end()) {
            if (!cs->is_array()) m_ctx.Error("\"components\" is not a list");
            else
                for (auto& cj : *cs) ReadComponent(cj, *obj, path);
        }
        if (auto ch = j.find("children"); ch != j.end()) {
            if (!ch->is_array()) {
                m_ctx.objectPath = path;
                m_ctx.Error("\"children\" is not a list");
            } else {
                for (auto& cj : *ch)
                    if (auto child = BuildObject(cj, obj.get(), path, depth))
                        ObjectAccess::Adopt(*obj, std::move(child));
            }
        }
        return obj;
    }

    // Unlike Build, returns the root along with any errors. BuildObject copies those errors into
    // the outer context, and that makes the outer document fail.
    BuildResult BuildNested(const nlohmann::json& root, int depth) {
        BuildResult result;
        if (auto obj = BuildObject(root, nullptr, "", depth)) m_roots.push_back(std::move(obj));
        Resolve();
        result.errors = std::move(m_ctx.errors);
        result.roots = std::move(m_roots);
        return result;
    }

    // The key list also holds those handled elsewhere, such as "children", so that only unknown
    // keys are reported. The caller sets m_ctx.objectPath first, since the messages here rely on
    // it.
    void ReadTransform(const nlohmann::json& j, Object& o) {
        static const std::set<std::string> keys = {"name",  "active", "position",   "rotation", "scale",   "size",
                                                   "pivot", "order",  "components", "children", "template"};
        for (auto& [k, v] : j.items())
            if (!keys.count(k)) m_ctx.Error("unknown key '" + k + "'");
        Vec2 v2;
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean()) ObjectAccess::SetActiveSelf(o, it->get<bool>());
            else m_ctx.Error("\"active\" wants true or false");
        }
        // The setter runs only when the key is there and parses; otherwise the object keeps the
        // value it has.
        auto vec = [&](const char* key, auto setter) {
            if (auto it = j.find(key); it != j.end()) {
                if (detail::ParseVec2(*it, v2)) setter(v2);
                else m_ctx.Error(std::string("\"") + key + "\" wants [x, y], got " + detail::JsonBrief(*it));
            }
        };
        vec("position", [&](Vec2 v) { o.SetLocalPosition(v); });
        vec("scale", [&](Vec2 v) { o.SetLocalScale(v); });
        vec("size", [&](Vec2 v) { o.SetSize(v); });
        vec("pivot", [&](Vec2 v) { o.SetPivot(v); });
        if (auto it = j.find("rotation"); it != j.end()) {
            if (it->is_number()) o.SetLocalRotation(it->get<float>());
            else m_ctx.Error("\"rotation\" wants a number");
        }
        if (auto it = j.find("order"); it != j.end()) {
            // 2.0 is refused as well: the JSON library stores it as a floating-point number.
            if (it->is_number_integer()) o.SetSortOrder(it->get<int>());
            else m_ctx.Error("\"order\" wants an integer");
        }
    }

    // A bad field is reported and skipped, and the component is still attached, so the remaining
    // fields get checked in the same run.
    void ReadComponent(const nlohmann::json& cj, Object& o, const std::string& path) {
        m_ctx.objectPath = path;
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            m_ctx.Error("a component entry needs a \"type\": " + detail::JsonBrief(cj));
            return;
        }
        std::string type = cj["type"].get<std::string>();
        const Registry& reg = Registry::Get();
        const TypeInfo* info = reg.Find(type);
        if (!info) {
            m_ctx.Error("unknown component type '" + type + "' (known: " + reg.KnownTypes() + ")");
            return;
        }
        auto comp = reg.Create(type);
        if (!comp) {
            m_ctx.Error("component type '" + type + "' is a base class; nothing can be made of it");
            return;
        }
        // fromJson may queue references. The count taken beforehand separates this component's
        // entries from earlier ones, and only these get o as the holder that "." and "./" paths
        // start from. An index stays valid when the list grows.
        size_t firstPending = m_ctx.pending.size();
        for (auto& [k, v] : cj.items()) {
            if (k == "type") continue;
            if (k == "enabled") {
                if (v.is_boolean()) comp->SetEnabled(v.get<bool>());
                else m_ctx.Error("\"enabled\" wants true or false");
                continue;
            }
            const FieldInfo* f = info->FindField(k);
            if (!f || f->state) {
                m_ctx.Error("unknown field '" + k + "' on " + type);
                continue;
            }
            f->fromJson(*comp, v, m_ctx);
        }
        for (size_t i = firstPending; i < m_ctx.pending.size(); ++i) m_ctx.pending[i].holder = &o;
        o.AttachComponent(std::move(comp));
    }

    // A leading '/' searches the live world, so "/Main/HUD" is looked up there as "Main/HUD", and
    // fails when there is no world. Other paths start at a root of this document; if a root of the
    // right name lacks the rest, the next of that name is tried.
    Object* FindInFile(const std::string& path) {
        if (path.empty()) return nullptr;
        if (path[0] == '/') {
            World* w = World::Current();
            return w ? w->FindIncludingInactive(path.substr(1)) : nullptr;
        }
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (auto& r : m_roots) {
            if (r->Name() != first) continue;
            if (slash == std::string::npos) return r.get();
            if (Object* o = r->Find(path.substr(slash + 1))) return o;
        }
        return nullptr;
    }

    // "." means the object holding the component, "./Icon" is searched below that object, and
    // other paths go to FindInFile.
    void Resolve() {
        for (auto& p : m_ctx.pending) {
            Object* target = nullptr;
            if (p.refPath == "." && p.holder) target = p.holder;
            else if (p.refPath.rfind("./", 0) == 0 && p.holder) target = p.holder->Find(p.refPath.substr(2));
            else target = FindInFile(p.refPath);
            // The context still names the object read last, so the path saved with the reference
            // is put back for the messages.
            m_ctx.objectPath = p.objectPath;
            if (!target) {
                m_ctx.Error("field '" + p.field + "': no object '" + p.refPath + "'");
                continue;
            }
            // An empty text means the target was accepted; otherwise it says why not.
            std::string err = p.apply(target);
            if (!err.empty()) m_ctx.Error("field '" + p.field + "': '" + p.refPath + "' " + err);
        }
        m_ctx.pending.clear();
    }

    LoadContext m_ctx;
    const TemplateLookup& m_templates;
    std::vector<std::unique_ptr<Object>> m_roots;
};

}  // namespace

// Looks under both "objects" and "object". An address used several times appears once in the set.
std::set<std::string> TemplateAddresses(const nlohmann::json& doc) {
    std::set<std::string> out;
    if (!doc.is_object()) return out;
    if (auto it = doc.find("objects"); it != doc.end() && it->is_array())
        for (auto& o : *it) CollectTemplates(o, out);
    if (auto it = doc.find("object"); it != doc.end()) CollectTemplates(*it, out);
    return out;
}

std::string BuildResult::ErrorText() const {
    std::string s;
    for (auto& e : errors) s += (s.empty() ? "" : "\n") + e;
    return s;
}

BuildResult BuildDocument(const nlohmann::json& doc, const std::string& file, const TemplateLookup& templates) {
    Builder b(file, templates);
    return b.Build(doc);
}

namespace {
// First pass: copies names and transforms and records each copy in the map. Destroyed children are
// left out, and the later passes must leave out the same ones, because map[] would give them a
// null copy.
std::unique_ptr<Object> CloneTree(const Object& src, std::unordered_map<const Object*, Object*>& map) {
    auto copy = std::make_unique<Object>(src.Name());
    map[&src] = copy.get();
    ObjectAccess::CopyTransform(*copy, src);
    for (auto& ch : src.Children()) {
        if (ch->IsDestroyed()) continue;
        auto c = CloneTree(*ch, map);
        ObjectAccess::Adopt(*copy, std::move(c));
    }
    return copy;
}

// Second pass: creates the components, still without the source's values, in the source's order.
// CopyComponentFields relies on that order, and on the same unregistered types being left out.
void CloneComponents(const Object& src, std::unordered_map<const Object*, Object*>& map, const RemapFn& remap) {
    Object* dst = map[&src];
    const Registry& reg = Registry::Get();
    for (auto& c : src.Components()) {
        const TypeInfo* t = reg.InfoOf(*c);
        if (!t) {
            Log("clone: " + src.Path() + " has a component of an unregistered type; it is not copied");
            continue;
        }
        auto nc = reg.Create(t->name);
        dst->AttachComponent(std::move(nc));
    }
    for (auto& ch : src.Children())
        if (!ch->IsDestroyed()) CloneComponents(*ch, map, remap);
}

void CopyComponentFields(const Object& src, std::unordered_map<const Object*, Object*>& map, const RemapFn& remap) {
    Object* dst = map[&src];
    const Registry& reg = Registry::Get();
    // Counts registered components only. If the source has A, an unregistered one and C, the copy
    // holds A and C, and C is found at index 1.
    size_t j = 0;
    for (auto& c : src.Components()) {
        if (!reg.InfoOf(*c)) continue;
        reg.CopyFields(*dst->Components()[j++], *c, remap);
    }
    for (auto& ch : src.Children())
        if (!ch->IsDestroyed()) CopyComponentFields(*ch, map, remap);
}
}  // namespace

std::unique_ptr<Object> Clone(const Object& src) {
    std::unordered_map<const Object*, Object*> map;
    auto root = CloneTree(src, map);
    // Null stays null, an object inside the tree becomes its copy, and one outside the tree is
    // returned as it is.
    RemapFn remap = [&map](Object* o) -> Object* {
        if (!o) return nullptr;
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Components first, fields after: a reference may point at a component made later.
    CloneComponents(src, map, remap);
    CopyComponentFields(src, map, remap);
    return root;
}

}  // namespace engine
