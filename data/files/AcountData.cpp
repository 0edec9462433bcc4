/*
 * Loads, changes and saves the device's account record, held in one slot for the process. GetIns
 * reads the file or writes a new record, and seals a password found in clear text. SetPassword
 * keeps the password either sealed in m_data or, when sealing fails, in m_sessionPassword, not in
 * both; GetPassword looks in the same two places. The setters do not save the record, so
 * SaveAcount must follow.
 */
#include "data/files/AcountData.h"

#include <openssl/crypto.h>

#include "data/files/PasswordCipher.h"
#include "data/files/RecordFile.h"
#include "engine/log/Log.h"

namespace game {
namespace {

std::unique_ptr<AcountData>& Slot() {
    static std::unique_ptr<AcountData> ins;
    return ins;
}

void Wipe(std::string& s) {
    // OPENSSL_cleanse overwrites the bytes in a way the compiler does not drop; clear alone would
    // leave them in memory.
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

}  // namespace

AcountData& AcountData::GetIns() {
    std::unique_ptr<AcountData>& slot = Slot();
    if (slot) return *slot;
    slot.reset(new AcountData());
    RecordFile::LoadResult r = RecordFile::Load(acountpath, slot->m_data);
    if (r == RecordFile::LoadResult::Loaded) {
        slot->ProtectStoredPassword();
    } else {
        slot->m_data.Clear();
        slot->SaveAcount();
    }
    return *slot;
}

void AcountData::Forget() {
    if (Slot()) {
        Wipe(Slot()->m_sessionPassword);
        Slot()->m_data.Clear();
    }
    Slot().reset();
}

// A password stored in clear text (by an older version) still signs in; from now on it is held
// protected, so the next save writes it protected.
void AcountData::ProtectStoredPassword() {
    const std::string& stored = m_data.psword();
    if (stored.empty() || PasswordCipher::IsProtected(stored)) return;
    // A copy is needed: SetPassword replaces or clears the field that stored refers to, and on
    // failure still reads its argument afterwards.
    std::string plain = stored;
    SetPassword(plain);
    Wipe(plain);
}

bool AcountData::SaveAcount() { return RecordFile::Save(acountpath, m_data); }

std::string AcountData::GetPassword() const {
    const std::string& stored = m_data.psword();
    if (stored.empty()) return m_sessionPassword;
    if (std::optional<std::string> plain = PasswordCipher::Open(stored)) return *plain;
    engine::LogWarning("AcountData: the stored password cannot be opened with this device's key; it must be typed again");
    return "";
}

void AcountData::SetPassword(std::string_view password) {
    Wipe(m_sessionPassword);
    if (password.empty()) {
        m_data.clear_psword();
        return;
    }
    if (std::optional<std::string> sealed = PasswordCipher::Protect(password)) {
        m_data.set_psword(*sealed);
        return;
    }
    engine::LogError("AcountData: the password cannot be protected; it is kept for this session only");
    m_data.clear_psword();
    m_sessionPassword.assign(password);
}

void AcountData::SetLang(LangText lang) {
    // A value the record's enum does not know is stored as Null, which follows the device.
    int v = static_cast<int>(lang);
    m_data.set_currectlang(rec::AcountData::LangText_IsValid(v) ? static_cast<rec::AcountData::LangText>(v)
                                                              : rec::AcountData::Null);
}

int AcountData::GetPictureQuality() const {
    // A stored -2 reads as 0 and a stored 1 as 3; a stored 5 falls back to 2.
    int s = m_data.picturequalitystate();
    return s >= -2 && s <= 1 ? s + 2 : 2;
}

void AcountData::SetPictureQuality(int state) { m_data.set_picturequalitystate(state >= 0 && state <= 3 ? state - 2 : 0); }

}  // namespace game
