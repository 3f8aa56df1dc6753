/*
 * Gives property names integer ids from one table that lives for the whole run, and finds a
 * shader's declared properties by those ids. A shader resolves its names once, while it is built,
 * so later lookups compare integers and not strings. Names are added to the table on first request
 * and are not removed.
 */
#include "platform/render/Shader.h"

#include <memory>
#include <unordered_map>

namespace platform {

namespace {
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}
} // namespace

Shader::Shader(ShaderDef def) : def_(std::move(def)) {
    ids_.reserve(def_.properties.size());
    for (const auto& p : def_.properties)
        ids_.push_back(PropertyToID(p.name));
    if (def_.bladeField) {
        coverMaskId_ = PropertyToID(def_.bladeField->coverMask);
        bladeHeightId_ = PropertyToID(def_.bladeField->height);
    }
}

const ShaderProperty* Shader::FindProperty(int id) const noexcept {
    // `ids_` holds one id per declared property in the same order, so the index of a match is also
    // the property's index.
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] == id) return &def_.properties[i];
    }
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
    auto& table = Names();
    const auto found = table.ids.find(std::string(name));
    if (found != table.ids.end()) return found->second;
    // Ids count up from 0 in order of first request, so an id is also its index in `names`; both
    // tables must grow together.
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const auto& names = Names().names;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : none;
}

} // namespace platform
