/*
 * Maps screen types to template functions in one table, built on first use so that a registration
 * during static initialisation already finds it.
 */
#include "ui/framework/UITemplates.h"

#include <map>

namespace game {
namespace {

std::map<UIType, UITemplate>& Table() {
    static std::map<UIType, UITemplate> table;
    return table;
}

}  // namespace

void UITemplates::Register(UIType type, UITemplate build) { Table()[type] = std::move(build); }

UITemplate UITemplates::Find(UIType type) {
    auto it = Table().find(type);
    return it == Table().end() ? UITemplate{} : it->second;
}

// Also false when an empty function was registered.
bool UITemplates::Has(UIType type) { return static_cast<bool>(Find(type)); }

void UITemplates::Clear() { Table().clear(); }

}  // namespace game
