#pragma once
// dynamic_cast with its answers remembered. The runtime's cast walks the class tree of the object
// and compares type names on the way, which is slow for the lookups game code makes every frame
// (a component of some kind, an interface behind a handle). Its answer depends only on the
// object's dynamic type and on where the source subobject sits in it; both are cheap to read, so
// each pair is looked up once and the offset it led to (or "none") is kept.
//
//     if (auto* h = engine::CachedCast<IHittable>(component)) ...
//
// Same result as dynamic_cast<To*>(p) in every case, also while the object is being built or torn
// down (its dynamic type is then the class whose constructor or destructor runs). The table is
// small, one per pair of types, and a clash only costs one ordinary cast. Like the object table
// behind every Ref, it is for the main thread: a table per thread would cost every thread the
// memory of all the tables.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class To, class From>
class CastCache {
public:
    static To* Cast(From* p) {
        static_assert(std::is_polymorphic_v<From>, "CachedCast needs a polymorphic source type");
        if constexpr (std::is_base_of_v<To, From>) {
            return p;  // an upcast needs no look at the object
        } else {
            if (!p) return nullptr;
            const std::type_info* type = &typeid(*p);
            Byte* whole = static_cast<Byte*>(dynamic_cast<Void*>(p));
            std::ptrdiff_t at = reinterpret_cast<Byte*>(p) - whole;
            Slot& s = s_slots[Index(type, at)];
            if (s.type == type && s.at == at) return s.offset == kNone ? nullptr : At(whole, s.offset);
            To* found = dynamic_cast<To*>(p);
            s = {type, at, found ? reinterpret_cast<Byte*>(const_cast<std::remove_cv_t<To>*>(found)) - whole : kNone};
            return found;
        }
    }

private:
    using Void = std::conditional_t<std::is_const_v<From>, const void, void>;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static constexpr std::size_t kSlots = 32;
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t at;      // of the source subobject in the whole object
        std::ptrdiff_t offset;  // of the result in the whole object, kNone for a null result
    };
    static std::size_t Index(const std::type_info* type, std::ptrdiff_t at) {
        auto h = reinterpret_cast<std::uintptr_t>(type) >> 3;
        h ^= (h >> 5) ^ static_cast<std::uintptr_t>(at);
        return h & (kSlots - 1);
    }
    static To* At(Byte* whole, std::ptrdiff_t offset) { return static_cast<To*>(static_cast<Void*>(whole + offset)); }

    inline static Slot s_slots[kSlots] = {};
};

template <class To, class From>
To* CachedCast(From* p) {
    return CastCache<To, From>::Cast(p);
}

}  // namespace engine
