#pragma once
// Answers to a pure query, kept by the exact bits of what was asked, so that asking the same again
// costs a look-up: the same float arguments give the same answer, bit for bit, for as long as
// what the query reads stays as it was; the owner forgets them whenever that changes. One answer
// per slot: a question landing on a taken slot replaces what was there.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

template <size_t N, class Answer, size_t Slots>
class QueryMemo {
public:
    using Asked = std::array<float, N>;

    // The answer kept for exactly this question, or null.
    const Answer* Find(const Asked& asked) const {
        const Key key = KeyOf(asked);
        const Slot& s = m_slots[SlotOf(key)];
        return s.used && s.key == key ? &s.answer : nullptr;
    }
    void Keep(const Asked& asked, Answer answer) {
        const Key key = KeyOf(asked);
        Slot& s = m_slots[SlotOf(key)];
        s.key = key;
        s.used = true;
        s.answer = std::move(answer);
    }
    // The answer kept for exactly this question, else work()'s, kept in its place: one look-up
    // for both. work must not ask this memo.
    template <class Work>
    const Answer& Ask(const Asked& asked, Work&& work) {
        const Key key = KeyOf(asked);
        Slot& s = m_slots[SlotOf(key)];
        if (!s.used || s.key != key) {
            s.answer = work();
            s.key = key;
            s.used = true;
        }
        return s.answer;
    }
    void Forget() {
        for (Slot& s : m_slots) s = Slot{};
    }

private:
    using Key = std::array<uint32_t, N>;
    struct Slot {
        Key key{};
        bool used = false;
        Answer answer{};
    };
    static Key KeyOf(const Asked& asked) {
        Key key;
        for (size_t i = 0; i < N; ++i) key[i] = std::bit_cast<uint32_t>(asked[i]);
        return key;
    }
    static size_t SlotOf(const Key& key) {
        uint32_t h = 0;
        for (uint32_t k : key) {
            h = (h ^ k) * 0x9E3779B1u;
            h ^= h >> 15;
        }
        return h % Slots;
    }
    std::array<Slot, Slots> m_slots{};
};

}  // namespace engine
