/*
 * Looks up component classes by name or by C++ type and uses their tables of fields and operations
 * to create, copy and call components without knowing the concrete class. Reading a binding or
 * reference takes two stages: FromJson checks the JSON and queues a closure in the load context,
 * and that closure fills in the pointers once it is handed the target object. Copying a binding
 * instead goes through a remap function, which decides whether it points at the original or at the
 * clone.
 */
#include "engine/Registry.h"

#include <cstdio>

#include "engine/Log.h"

namespace engine {

void Binding::Invoke() const {
    // A destroyed target still exists until the frame ends, so the flag is tested as well as the
    // pointers.
    if (!component || !target || target->IsDestroyed()) return;
    if (!Registry::Get().Call(*component, op, arg)) Log("binding: no operation '" + op + "' on " + target->Path());
}

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n) const {
    auto it = ops.find(n);
    return it == ops.end() ? nullptr : &it->second;
}

Registry& Registry::Get() {
    static Registry r;
    return r;
}

void Registry::Problem(const std::string& what) {
    m_problems.push_back(what);
    Log("registry: " + what);
}

const TypeInfo* Registry::Find(const std::string& name) const {
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : &it->second;
}

// The name stamped on the component by Create or SetTypeName is tried first. A component without a
// registered name, such as one built directly in code, is found by its dynamic type, which typeid
// yields through the reference.
const TypeInfo* Registry::InfoOf(const Component& c) const {
    if (!c.TypeName().empty())
        if (auto* t = Find(c.TypeName())) return t;
    auto it = m_byType.find(std::type_index(typeid(c)));
    return it == m_byType.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Component> Registry::Create(const std::string& name) const {
    const TypeInfo* t = Find(name);
    // Abstract bases are registered without a create function, so they give nullptr just like
    // unknown names.
    if (!t || !t->create) return nullptr;
    auto c = t->create();
    c->m_typeName = name;
    return c;
}

std::string Registry::KnownTypes() const {
    std::string s;
    for (auto& [k, v] : m_types) s += (s.empty() ? "" : ", ") + k;
    return s;
}

// The table comes from src, and its copy functions cast dst to that same class without a check, so
// both must be of one type. State fields are skipped and keep the values dst already has; the
// enabled flag is no table entry and is copied by hand.
void Registry::CopyFields(Component& dst, const Component& src, const RemapFn& remap) const {
    const TypeInfo* t = InfoOf(src);
    if (!t) return;
    for (auto& f : t->fields)
        if (!f.state) f.copy(dst, src, remap);
    dst.m_enabled = src.m_enabled;
}

bool Registry::Call(Component& c, const std::string& op, int arg) const {
    const TypeInfo* t = InfoOf(c);
    const OpInfo* o = t ? t->FindOp(op) : nullptr;
    if (!o) return false;
    o->call(c, arg);
    return true;
}

Component* Registry::FindOpTarget(const Object& obj, const std::string& op) const {
    for (auto& c : obj.Components()) {
        const TypeInfo* t = InfoOf(*c);
        if (t && t->FindOp(op)) return c.get();
    }
    return nullptr;
}

Object* Registry::ObjectField(const Component& c, const std::string& field) const {
    const TypeInfo* t = InfoOf(c);
    const FieldInfo* f = t ? t->FindField(field) : nullptr;
    // The object function is empty for plain fields such as numbers, and calling an empty
    // std::function would throw.
    return f && f->object ? f->object(c) : nullptr;
}

namespace detail {

std::string JsonBrief(const nlohmann::json& j) {
    std::string s = j.dump();
    // Text of 40 characters stays whole; 41 or more is cut to 37 plus three dots, again 40.
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

bool ParseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        auto c = Color::Parse(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] gives an opaque red. The values are gathered here first,
        // leaving out untouched when a later element is not a number.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return false;
}

bool ParseVec2(const nlohmann::json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

}  // namespace detail

std::string detail::FieldTraits<float>::ToString(const float& v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros: 0.5 prints as "0.5", 100 as "100"
    // and 1234567 as "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

std::string detail::FieldTraits<Vec2>::ToString(const Vec2& v) {
    return "[" + FieldTraits<float>::ToString(v.x) + "," + FieldTraits<float>::ToString(v.y) + "]";
}

std::string detail::FieldTraits<Binding>::ToString(const Binding& b) {
    if (!b.target) return "";
    return b.target->Path() + "." + b.op + "(" + std::to_string(b.arg) + ")";
}

void detail::FieldTraits<Binding>::FromJson(Binding& b, const nlohmann::json& j, LoadContext& ctx,
                                            const std::string& n) {
    if (!j.is_object() || !j.contains("target") || !j["target"].is_string() || !j.contains("op") ||
        !j["op"].is_string()) {
        ctx.Error("field '" + n + "' wants {\"target\": path, \"op\": name, \"arg\": n}, got " + JsonBrief(j));
        return;
    }
    // Stored right away because the queued closure reads the operation's name through the slot
    // when it runs.
    b.op = j["op"].get<std::string>();
    b.arg = 0;
    if (j.contains("arg")) {
        if (!j["arg"].is_number_integer()) {
            ctx.Error("field '" + n + "': \"arg\" wants an integer, got " + JsonBrief(j["arg"]));
            return;
        }
        b.arg = j["arg"].get<int>();
    }
    std::string type = j.value("component", std::string());
    // The closure writes through this address later, so the binding must not move or be destroyed
    // before the pending references are applied.
    Binding* slot = &b;
    ctx.pending.push_back({ctx.objectPath, n, j["target"].get<std::string>(), [slot, type](Object* target) {
                               // Set before the component is looked up, so a binding whose lookup
                               // fails still has a target to show in ToString, while component is
                               // not assigned. The target is used below without a null test and
                               // must be a real object.
                               slot->target = target;
                               const Registry& reg = Registry::Get();
                               Component* c = nullptr;
                               if (!type.empty()) {
                                   for (auto& comp : target->Components()) {
                                       const TypeInfo* t = reg.InfoOf(*comp);
                                       // Compares the registered name exactly: a component of a
                                       // derived class registered under another name does not
                                       // match, even if it inherits the operation.
                                       if (t && t->name == type) {
                                           c = comp.get();
                                           break;
                                       }
                                   }
                                   if (!c) return "has no component '" + type + "'";
                                   if (!reg.InfoOf(*c)->FindOp(slot->op))
                                       return "'" + type + "' has no operation '" + slot->op + "'";
                               } else {
                                   // With no component named, the first one on the target that
                                   // offers the operation is taken, in the order of its component
                                   // list.
                                   c = reg.FindOpTarget(*target, slot->op);
                                   if (!c) return "has no component with the operation '" + slot->op + "'";
                               }
                               slot->component = c;
                               return std::string();
                           }});
}

void detail::FieldTraits<Binding>::Copy(Binding& d, const Binding& s, const RemapFn& remap) {
    d = s;
    if (!s.target) return;
    Object* o = remap(s.target);
    // An unchanged target lies outside the copied tree, so the clone goes on sharing the
    // original's target and component.
    if (o == s.target) return;
    d.target = o;
    // Cleared so that the clone can't keep calling the original's component. It stays null if the
    // remap gives no object or the copy has no component at that position.
    d.component = nullptr;
    if (!o) return;
    // The component at the same position on the copy.
    const auto& src = s.target->Components();
    // Matching by index tells two components of one class apart: a binding to the third component
    // of the source gets the third of the copy. This relies on the copy's components being
    // attached in the same order.
    for (size_t i = 0; i < src.size() && i < o->Components().size(); ++i)
        if (src[i].get() == s.component) d.component = o->Components()[i].get();
}

}  // namespace engine
