#pragma once
// The account and settings record of the device ("/AcountData"): the account name and password
// for the next sign-in, the music, sound and shake switches, the picture quality and the
// language. Loaded on first use and kept for the process. The password is held protected, in
// memory as on disk; GetPassword opens it for the sign-in screen.
#include <memory>
#include <string>
#include <string_view>

#include "AcountData.pb.h"
#include "data/files/LangText.h"

namespace game {

class AcountData {
public:
    static inline const std::string acountpath = "/AcountData";

    // The record, read from its file on first use; a missing or unreadable file gives a new
    // record, which is written at once.
    static AcountData& GetIns();
    // Forgets the loaded record (tests).
    static void Forget();

    // Every field but the password is read and written directly.
    rec::AcountData& Data() { return m_data; }
    const rec::AcountData& Data() const { return m_data; }

    // Writes the record atomically; false (logged) when the write failed.
    bool SaveAcount();

    // The stored password in clear text; empty when none is stored or it cannot be opened.
    std::string GetPassword() const;
    // Stores a password (protected at once); an empty one clears it.
    void SetPassword(std::string_view password);

    LangText GetLang() const { return static_cast<LangText>(m_data.currectlang()); }
    void SetLang(LangText lang);

    // The quality level 0..3: the stored value + 2 for a stored value in -2..1, else 2.
    int GetPictureQuality() const;
    // Stores state - 2 for a state in 0..3, else 0 (which reads as 2). Does not save.
    void SetPictureQuality(int state);

private:
    AcountData() = default;
    void ProtectStoredPassword();

    rec::AcountData m_data;
    // A password that could not be protected lives for this session only and is never written.
    std::string m_sessionPassword;
};

}  // namespace game
