// Scene files and templates: JSON trees of objects and components, built into detached object
// trees with every reference and binding resolved; and cloning of live objects.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Object;

// Parses JSON; a syntax error names the file and the line.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& file, std::string& error);

// Addresses of the templates a document instantiates ("template": "address"), nested ones not
// included (the caller follows them).
std::set<std::string> TemplateAddresses(const nlohmann::json& doc);

struct BuildResult {
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<std::string> errors;  // one line each: "file: object/path: what is wrong"
    bool Ok() const { return errors.empty(); }
    std::string ErrorText() const;
};

// Finds a parsed template by address (nullptr: unknown address).
using TemplateLookup = std::function<const nlohmann::json*(const std::string& address)>;

// A scene document {"objects": [...]} or a template {"object": {...}}. Nothing is attached to a
// scene; on any error no objects are returned.
BuildResult BuildDocument(const nlohmann::json& doc, const std::string& file, const TemplateLookup& templates);

// A deep copy of an object and its components; references inside the copied tree point to the
// copies, references outside it are kept. The copy is detached.
std::unique_ptr<Object> Clone(const Object& src);

}  // namespace engine
