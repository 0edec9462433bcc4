#pragma once
// The named input values of one faction group; an absent name reads 0. The names commands are
// read by (C, C + "up", C + "x", C + "y" for a command named C) are set and read every frame, so
// they live in fixed places; any other name is kept by name.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/CommandName.h"
#include "core/CommandType.h"
#include "core/EntityGroupType.h"

namespace game {

struct InputValue {
    // What a command's value names end with.
    enum class Part : int { Held = 0, Released = 1, X = 2, Y = 3 };
    static constexpr int kPartCount = 4;

    EntityGroupType Group = EntityGroupType::Null;

    void Set(const std::string& name, float value) {
        if (std::optional<size_t> slot = SlotOf(name))
            m_commandValues[*slot] = value;
        else
            m_others[name] = value;
    }
    float Get(const std::string& name) const {
        if (std::optional<size_t> slot = SlotOf(name)) return m_commandValues[*slot];
        auto it = m_others.find(name);
        return it == m_others.end() ? 0.0f : it->second;
    }
    float Get(CommandType command, Part part) const { return m_commandValues[Slot(command, part)]; }
    // A command outside the enumeration has no places, so it is kept by name like any other.
    void Set(CommandType command, Part part, float value) {
        const int c = static_cast<int>(command);
        if (c >= 0 && c < kCommandTypeCount)
            m_commandValues[Slot(command, part)] = value;
        else
            Set(std::string(CommandNameView(command)) + std::string(kParts[static_cast<int>(part)]), value);
    }
    // The part a command's value name ends with ("", "up", "x", "y"); nothing for any other ending.
    static std::optional<Part> PartOf(std::string_view suffix) {
        for (int p = 0; p < kPartCount; ++p)
            if (suffix == kParts[p]) return static_cast<Part>(p);
        return std::nullopt;
    }

private:
    static constexpr std::string_view kParts[kPartCount] = {"", "up", "x", "y"};
    static size_t Slot(CommandType command, Part part) {
        return static_cast<size_t>(command) * kPartCount + static_cast<size_t>(part);
    }
    // The fixed place of a command's value name; nothing for any other name.
    static std::optional<size_t> SlotOf(std::string_view name) {
        for (int c = 0; c < kCommandTypeCount; ++c) {
            const std::string_view command = CommandNameView(static_cast<CommandType>(c));
            if (!name.starts_with(command)) continue;
            const std::string_view rest = name.substr(command.size());
            for (int p = 0; p < kPartCount; ++p)
                if (rest == kParts[p]) return Slot(static_cast<CommandType>(c), static_cast<Part>(p));
        }
        return std::nullopt;
    }

    std::array<float, kCommandTypeCount * kPartCount> m_commandValues{};
    std::unordered_map<std::string, float> m_others;
};

}  // namespace game
