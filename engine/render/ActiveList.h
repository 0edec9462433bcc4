#pragma once
// The enabled components of one kind, in the order they were enabled (internal to engine/render).
// Components add themselves in OnEnable and leave in OnDisable; entries of destroyed components
// are skipped and pruned on the next walk.
#include <algorithm>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

template <class T>
class ActiveList {
public:
    static void Add(T& c) { Items().push_back(Ref<T>(c)); }
    static void Remove(T& c) {
        Ref<T> r(c);
        std::erase_if(Items(), [&](const Ref<T>& x) { return x.Id() == r.Id(); });
    }
    static std::vector<T*> Live() {
        std::vector<T*> out;
        auto& items = Items();
        std::erase_if(items, [](const Ref<T>& x) { return !x; });
        for (const Ref<T>& r : items)
            if (T* c = r.Get(); c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }

private:
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        return items;
    }
};

}  // namespace engine
