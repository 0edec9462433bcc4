#include "ui/meta/compose/ComposeRules.h"

#include <algorithm>
#include <utility>

#include "data/equipment/Equip.h"
#include "data/inventory/ItemConfig.h"

namespace game {

bool ComposeRules::AtMaxQuality(const rec::Item& piece) {
    const rec::ItemData* data = Equip::EquipData(piece);
    return !data || piece.equip().quality() >= data->equipdata().maxquality();
}

std::vector<rec::Item*> ComposeRules::Source(SortType sort) {
    return sort == SortType::ItemType ? ItemConfig::GetIns().GetAllEquipListByTypeSort()
                                      : ItemConfig::GetIns().GetAllEquipListByQualitySort();
}

void ComposeRules::EquipedSort(std::vector<rec::Item*>& list) {
    for (size_t pass = 1; pass < list.size(); ++pass)
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i]->itemplantformid() == list[i + 1]->itemplantformid() && Equip::IsEquiped(*list[i + 1]))
                std::swap(list[i], list[i + 1]);
}

std::vector<rec::Item*> ComposeRules::BackpackOrder(const std::vector<rec::Item*>& source,
                                                    const std::set<int>& tutorialIds) {
    std::vector<rec::Item*> front, below, atMax;
    for (rec::Item* p : source)
        if (p && tutorialIds.count(p->id())) front.push_back(p);
    for (rec::Item* p : source) {
        if (!p || tutorialIds.count(p->id())) continue;
        if (Equip::IsCanUpQuality(*p))
            front.push_back(p);
        else if (!AtMaxQuality(*p))
            below.push_back(p);
        else
            atMax.push_back(p);
    }
    EquipedSort(front);
    front.insert(front.end(), below.begin(), below.end());
    front.insert(front.end(), atMax.begin(), atMax.end());
    return front;
}

int ComposeRules::GridCellCount(int n, int hcount, int vcount) {
    if (hcount <= 0) return 0;
    const int rows = (std::max(n, 0) + hcount - 1) / hcount;
    return hcount * std::max(vcount, rows);
}

int ComposeRules::SlotRate(const rec::Item& piece, const rec::Item& main) {
    if (piece.id() == main.id()) return 20;
    if (piece.itemplantformid() == main.itemplantformid()) return 40;
    if (Equip::Type(piece) == Equip::Type(main)) return 20;
    return 10;
}

int ComposeRules::ChoiceRate(const ComposeChoice& choice) {
    const rec::Item* main = choice.Main();
    if (!main) return 0;
    int rate = 0;
    for (int i = 0; i < ComposeChoice::kSlots; ++i)
        if (const rec::Item* p = choice.At(i)) rate += SlotRate(*p, *main);
    return rate;
}

ComposeRules::Bonus ComposeRules::CellBonus(const rec::Item& piece, const rec::Item& main) {
    static const engine::Color kGreen{0, 1, 0, 1};
    static const engine::Color kYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
    static const engine::Color kWhite{1, 1, 1, 1};
    if (piece.id() == main.id()) return {0, kWhite};
    const int rate = SlotRate(piece, main);
    return {rate, rate == 40 ? kGreen : rate == 20 ? kYellow : kWhite};
}

ComposeRules::Warn ComposeRules::WarnState(int chosenCount, const rec::Item& piece) {
    if (chosenCount <= 0) return Warn::None;
    const bool levelled = piece.equip().level() > 0;
    if (!Equip::IsEquiped(piece)) return levelled ? Warn::Plus : Warn::None;
    return levelled ? Warn::EquipedPlus : Warn::Equiped;
}

int ComposeRules::WarnText(Warn warn) {
    switch (warn) {
        case Warn::Equiped: return kWarnEquipedText;
        case Warn::EquipedPlus: return kWarnEquipedPlusText;
        case Warn::Plus: return kWarnPlusText;
        default: return 0;
    }
}

const ComposeChoice& ComposeRules::SlotList(const ComposeChoice& current, const ComposeChoice* snapshot) {
    if (!snapshot || current.Count() < snapshot->Count()) return current;
    return *snapshot;
}

}  // namespace game
