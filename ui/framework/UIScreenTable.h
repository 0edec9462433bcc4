#pragma once
// Filling a scene's screen table from the libraries that own the screens.
#include <utility>
#include <vector>

#include "ui/framework/UIScreenEntry.h"

namespace game {

class UIScreenTable {
public:
    // Adds the entry, or replaces the table's entry of the same type, so filling a table twice
    // never lists a screen twice.
    static void Put(std::vector<UIScreenEntry>& table, UIScreenEntry entry) {
        for (UIScreenEntry& e : table)
            if (e.uitype == entry.uitype) {
                e = std::move(entry);
                return;
            }
        table.push_back(std::move(entry));
    }
};

}  // namespace game
