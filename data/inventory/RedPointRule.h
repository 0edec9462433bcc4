#pragma once
// A checker made of three parts: a gate that must be open (tutorial steps, unlocks), the answer
// for a cell found on the context, and the answer for the whole page when the context holds no
// cell of the checker's kind (or is absent).
#include <functional>
#include <optional>

#include "data/inventory/RedPointBase.h"
#include "data/inventory/RedPointCell.h"

namespace game {

class RedPointRule : public RedPointBase {
public:
    using Gate = std::function<bool()>;
    // Nullopt when the cell is not of the checker's kind.
    using CellAnswer = std::function<std::optional<bool>(const RedPointCell&)>;
    using PageAnswer = std::function<bool()>;

    RedPointRule(Gate gate, CellAnswer cell, PageAnswer page)
        : m_gate(std::move(gate)), m_cell(std::move(cell)), m_page(std::move(page)) {}
    bool ShowRedPoint(engine::SceneObject* obj) override;

private:
    Gate m_gate;  // empty: always open
    CellAnswer m_cell;
    PageAnswer m_page;
};

}  // namespace game
