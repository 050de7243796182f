// The registry of component classes: type names, editor fields, state fields and bindable
// operations. Scene loading, cloning and automation all go through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Registry;

// A button or event binding: an operation of a component on some object, with a fixed integer.
struct Binding {
    Object* target = nullptr;
    Component* component = nullptr;
    std::string op;
    int arg = 0;
    // Calls the operation; nothing when unresolved or the target is gone.
    void Invoke() const;
    bool IsSet() const { return component != nullptr; }
};

// Filled while a file loads: references are resolved once the whole tree exists.
struct LoadContext {
    std::string file;        // for messages
    std::string objectPath;  // the object being read
    std::vector<std::string> errors;
    // Resolves a reference path against the file's own objects (and "/Name" across loaded scenes).
    std::function<Object*(const std::string& path)> findObject;
    struct Pending {
        std::string objectPath, field, refPath;
        std::function<std::string(Object* target)> apply;  // empty string = ok, else the error
        Object* holder = nullptr;  // the object whose field this is ("./Child" paths start there)
    };
    std::vector<Pending> pending;
    void Error(const std::string& msg) { errors.push_back(file + ": " + objectPath + ": " + msg); }
};

// Cloning maps references inside the copied tree to the copies.
using RemapFn = std::function<Object*(Object*)>;

struct FieldInfo {
    std::string name;
    std::string
        kind;  // "int", "float", "bool", "string", "color", "vec2", "object", "component", "binding", "int[]" ...
    bool state = false;  // read-only state shown to automation, not read from files
    std::function<std::string(const Component&)> toString;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> fromJson;
    std::function<void(Component& dst, const Component& src, const RemapFn&)> copy;
    // For object and component references: the object referred to (else empty).
    std::function<Object*(const Component&)> object;
};

struct OpInfo {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, OpInfo> ops;
    const FieldInfo* FindField(const std::string& n) const;
    const OpInfo* FindOp(const std::string& n) const;
};

namespace detail {
template <class F, class = void>
struct FieldTraits;  // specialised below
}

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    // An editor field, read from scene files, copied on instantiation, readable by automation.
    template <class F, class B>
    TypeBuilder& Field(const char* name, F B::*member) {
        m_info.fields.push_back(MakeField(name, member, false));
        return *this;
    }
    // A read-only state field (phase, timers ...) that automation can watch.
    template <class F, class B>
    TypeBuilder& State(const char* name, F B::*member) {
        m_info.fields.push_back(MakeField(name, member, true));
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)()) {
        m_info.ops[name] = OpInfo{name, false, [fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }};
        return *this;
    }
    TypeBuilder& Op(const char* name, void (T::*fn)(int)) {
        m_info.ops[name] = OpInfo{name, true, [fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }};
        return *this;
    }
    TypeBuilder& Op(const char* name, std::function<void(T&, int)> fn, bool takesInt = true) {
        m_info.ops[name] = OpInfo{name, takesInt, [fn](Component& c, int a) { fn(static_cast<T&>(c), a); }};
        return *this;
    }
    // Fields and operations of a registered base class.
    TypeBuilder& Base(const std::string& baseName);

private:
    template <class F, class B>
    static FieldInfo MakeField(const char* name, F B::*member, bool state) {
        static_assert(std::is_base_of_v<B, T>, "the field belongs to another class");
        using Tr = detail::FieldTraits<F>;
        FieldInfo f;
        f.name = name;
        f.kind = Tr::Kind();
        f.state = state;
        f.toString = [member](const Component& c) { return Tr::ToString(static_cast<const T&>(c).*member); };
        f.fromJson = [member, name = std::string(name)](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            Tr::FromJson(static_cast<T&>(c).*member, j, ctx, name);
        };
        f.copy = [member](Component& dst, const Component& src, const RemapFn& remap) {
            Tr::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
        };
        if constexpr (std::is_same_v<F, Object*>) {
            f.object = [member](const Component& c) { return static_cast<const T&>(c).*member; };
        } else if constexpr (std::is_pointer_v<F> && std::is_base_of_v<Component, std::remove_pointer_t<F>>) {
            f.object = [member](const Component& c) -> Object* {
                auto* p = static_cast<const T&>(c).*member;
                return p ? p->GetObject() : nullptr;
            };
        }
        return f;
    }
    TypeInfo& m_info;
};

class Registry {
public:
    static Registry& Get();

    // Each class registers once, under one name that no other class has; a second registration
    // is reported (Problems) and what it describes is dropped.
    template <class T>
    TypeBuilder<T> Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        const std::type_index type(typeid(T));
        auto known = m_byType.find(type);
        if (known != m_byType.end() || m_types.count(name)) {
            if (known == m_byType.end()) Problem("two classes are registered as '" + name + "'");
            else if (known->second == name) Problem("'" + name + "' is registered twice");
            else Problem("one class is registered as both '" + known->second + "' and '" + name + "'");
            m_dropped = TypeInfo{};
            m_dropped.name = name;
            return TypeBuilder<T>(m_dropped);
        }
        auto& info = m_types[name];
        info.name = name;
        // An abstract base is registered for its fields and operations only: nothing can be made of it.
        if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
        m_byType[type] = name;
        return TypeBuilder<T>(info);
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* InfoOf(const Component& c) const;
    // A new component of a registered type (nullptr when unknown).
    std::unique_ptr<Component> Create(const std::string& name) const;
    // "Image, Text, Button ..." for messages that list what is known.
    std::string KnownTypes() const;
    // Copies every field of src into dst (same type), remapping references.
    void CopyFields(Component& dst, const Component& src, const RemapFn& remap) const;
    // Calls an operation by name; false when the component has no such operation.
    bool Call(Component& c, const std::string& op, int arg) const;
    // The first component on the object with that operation.
    Component* FindOpTarget(const Object& obj, const std::string& op) const;
    // The object that a reference field of c names (nullptr when unset, unknown or not a reference).
    Object* ObjectField(const Component& c, const std::string& field) const;

    static void SetTypeName(Component& c, const std::string& name) { c.m_typeName = name; }

    // Mistakes of registration (a class or a name registered twice, an unknown base), each also
    // logged; the game refuses to start with any.
    const std::vector<std::string>& Problems() const { return m_problems; }
    void Problem(const std::string& what);

private:
    std::map<std::string, TypeInfo> m_types;
    std::unordered_map<std::type_index, std::string> m_byType;
    std::vector<std::string> m_problems;
    TypeInfo m_dropped;  // what a refused registration describes
};

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Base(const std::string& baseName) {
    const TypeInfo* base = Registry::Get().Find(baseName);
    if (!base) {
        // Registered later or misspelt: the base's fields would be missing from every scene file.
        Registry::Get().Problem("'" + m_info.name + "' names the unknown base '" + baseName + "'");
        return *this;
    }
    m_info.fields.insert(m_info.fields.begin(), base->fields.begin(), base->fields.end());
    for (auto& [k, v] : base->ops) m_info.ops.emplace(k, v);
    return *this;
}

// Registers the engine's own components, in src/engine/EngineRegistration.cpp (once; later calls do nothing).
void RegisterEngineComponents();

namespace detail {

std::string JsonBrief(const nlohmann::json& j);
// Parses the shared forms: colours "#RRGGBB[AA]" or [r,g,b,a]; vectors [x,y].
bool ParseColor(const nlohmann::json& j, Color& out);
bool ParseVec2(const nlohmann::json& j, Vec2& out);
Object* ResolveRefObject(LoadContext& ctx, const std::string& path);

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
    static const char* Kind() { return "int"; }
    static std::string ToString(const F& v) { return std::to_string(v); }
    static void FromJson(F& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_number_integer()) v = F(j.get<long long>());
        else ctx.Error("field '" + n + "' wants an integer, got " + JsonBrief(j));
    }
    static void Copy(F& d, const F& s, const RemapFn&) { d = s; }
};
template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_enum_v<F>>> {
    static const char* Kind() { return "int"; }
    static std::string ToString(const F& v) { return std::to_string(static_cast<long long>(v)); }
    static void FromJson(F& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_number_integer()) v = static_cast<F>(j.get<long long>());
        else ctx.Error("field '" + n + "' wants an integer, got " + JsonBrief(j));
    }
    static void Copy(F& d, const F& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<bool> {
    static const char* Kind() { return "bool"; }
    static std::string ToString(const bool& v) { return v ? "true" : "false"; }
    static void FromJson(bool& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.Error("field '" + n + "' wants true or false, got " + JsonBrief(j));
    }
    static void Copy(bool& d, const bool& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<float> {
    static const char* Kind() { return "float"; }
    static std::string ToString(const float& v);
    static void FromJson(float& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_number()) v = j.get<float>();
        else ctx.Error("field '" + n + "' wants a number, got " + JsonBrief(j));
    }
    static void Copy(float& d, const float& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<std::string> {
    static const char* Kind() { return "string"; }
    static std::string ToString(const std::string& v) { return v; }
    static void FromJson(std::string& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.Error("field '" + n + "' wants a string, got " + JsonBrief(j));
    }
    static void Copy(std::string& d, const std::string& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<Color> {
    static const char* Kind() { return "color"; }
    static std::string ToString(const Color& v) { return v.ToHex(); }
    static void FromJson(Color& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (!ParseColor(j, v)) ctx.Error("field '" + n + "' wants a colour \"#RRGGBB[AA]\", got " + JsonBrief(j));
    }
    static void Copy(Color& d, const Color& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<Vec2> {
    static const char* Kind() { return "vec2"; }
    static std::string ToString(const Vec2& v);
    static void FromJson(Vec2& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (!ParseVec2(j, v)) ctx.Error("field '" + n + "' wants [x, y], got " + JsonBrief(j));
    }
    static void Copy(Vec2& d, const Vec2& s, const RemapFn&) { d = s; }
};
template <>
struct FieldTraits<Object*> {
    static const char* Kind() { return "object"; }
    static std::string ToString(Object* const& v) { return v ? v->Path() : ""; }
    static void FromJson(Object*& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error("field '" + n + "' wants an object path, got " + JsonBrief(j));
            return;
        }
        Object** slot = &v;
        ctx.pending.push_back({ctx.objectPath, n, j.get<std::string>(), [slot](Object* target) {
                                   *slot = target;
                                   return std::string();
                               }});
    }
    static void Copy(Object*& d, Object* const& s, const RemapFn& remap) { d = remap(s); }
};
// A reference to a component: the path of its object; the first component of the field's type.
template <class C>
struct FieldTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static const char* Kind() { return "component"; }
    static std::string ToString(C* const& v) { return v && v->GetObject() ? v->GetObject()->Path() : ""; }
    static void FromJson(C*& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error("field '" + n + "' wants an object path, got " + JsonBrief(j));
            return;
        }
        C** slot = &v;
        ctx.pending.push_back({ctx.objectPath, n, j.get<std::string>(), [slot](Object* target) {
                                   *slot = target->GetComponent<C>();
                                   return *slot ? std::string() : std::string("has no component of the field's type");
                               }});
    }
    static void Copy(C*& d, C* const& s, const RemapFn& remap) {
        d = s;
        if (s && s->GetObject()) {
            Object* o = remap(s->GetObject());
            if (o != s->GetObject()) {
                // Same index among the copy's components of that type.
                auto src = s->GetObject()->template GetComponents<C>();
                auto dst = o ? o->template GetComponents<C>() : std::vector<C*>{};
                d = nullptr;
                for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
                    if (src[i] == s) d = dst[i];
            }
        }
    }
};
template <>
struct FieldTraits<Binding> {
    static const char* Kind() { return "binding"; }
    static std::string ToString(const Binding& b);
    static void FromJson(Binding& b, const nlohmann::json& j, LoadContext& ctx, const std::string& n);
    static void Copy(Binding& d, const Binding& s, const RemapFn& remap);
};
template <class E>
struct FieldTraits<std::vector<E>> {
    using ET = FieldTraits<E>;
    static std::string Kind() { return std::string(ET::Kind()) + "[]"; }
    static std::string ToString(const std::vector<E>& v) {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + ET::ToString(v[i]);
        return s + "]";
    }
    static void FromJson(std::vector<E>& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (!j.is_array()) {
            ctx.Error("field '" + n + "' wants a list, got " + JsonBrief(j));
            return;
        }
        // Slots are taken by address for deferred references: size the vector once.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) ET::FromJson(v[i], j[i], ctx, n + "[" + std::to_string(i) + "]");
    }
    static void Copy(std::vector<E>& d, const std::vector<E>& s, const RemapFn& remap) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) ET::Copy(d[i], s[i], remap);
    }
};

// A record: a plain struct read from a JSON object, for lists of small tables in scene files
// (a room's links, its compartments). The struct names its members in a static Fields():
//   static auto Fields() { return std::make_tuple(engine::Member("no", &Link::no), ...); }
// Keys the file leaves out keep the struct's defaults; an unknown key is an error.
template <class R, class M>
struct RecordMember {
    const char* name;
    M R::*member;
};

template <class T>
concept Record = requires {
    T::Fields();
};

template <Record R>
struct FieldTraits<R, void> {
    static const char* Kind() { return "record"; }
    static std::string ToString(const R& v) {
        std::string s = "{";
        std::apply(
            [&](auto... m) {
                ((s += (s.size() > 1 ? "," : "") + std::string(m.name) + "=" +
                       FieldTraits<MemberType<decltype(m)>>::ToString(v.*(m.member))),
                 ...);
            },
            R::Fields());
        return s + "}";
    }
    static void FromJson(R& v, const nlohmann::json& j, LoadContext& ctx, const std::string& n) {
        if (!j.is_object()) {
            ctx.Error("field '" + n + "' wants an object, got " + JsonBrief(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            std::apply([&](auto... m) { ((known = known || it.key() == m.name), ...); }, R::Fields());
            if (!known) ctx.Error("field '" + n + "' has no key '" + it.key() + "'");
        }
        std::apply(
            [&](auto... m) {
                ((j.contains(m.name)
                      ? FieldTraits<MemberType<decltype(m)>>::FromJson(v.*(m.member), j[m.name], ctx, n + "." + m.name)
                      : void()),
                 ...);
            },
            R::Fields());
    }
    static void Copy(R& d, const R& s, const RemapFn& remap) {
        std::apply(
            [&](auto... m) { (FieldTraits<MemberType<decltype(m)>>::Copy(d.*(m.member), s.*(m.member), remap), ...); },
            R::Fields());
    }

private:
    template <class RM>
    struct MemberOf;
    template <class RR, class M>
    struct MemberOf<RecordMember<RR, M>> {
        using type = M;
    };
    template <class RM>
    using MemberType = typename MemberOf<std::remove_cv_t<RM>>::type;
};

}  // namespace detail

template <class R, class M>
constexpr detail::RecordMember<R, M> Member(const char* name, M R::*member) {
    return {name, member};
}

}  // namespace engine
