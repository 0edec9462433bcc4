/*
 * Copies vectors field by field between records and engine types, and compares integer record
 * vectors by value.
 */
#pragma once
// Conversions between the records' serialisable vectors and the engine's vectors.
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "vectors.pb.h"

namespace game {

inline engine::Vector3 ToVector3(const rec::WVector3& v) { return {v.x(), v.y(), v.z()}; }
inline engine::Vector3Int ToVector3Int(const rec::WVector3Int& v) { return {v.x(), v.y(), v.z()}; }

inline rec::WVector3 ToWVector3(engine::Vector3 v) {
    rec::WVector3 w;
    // A zero component is left unset in the record, so negative zero loses its sign.
    if (v.x != 0) w.set_x(v.x);
    if (v.y != 0) w.set_y(v.y);
    if (v.z != 0) w.set_z(v.z);
    return w;
}

inline rec::WVector3Int ToWVector3Int(engine::Vector3Int v) {
    rec::WVector3Int w;
    if (v.x != 0) w.set_x(v.x);
    if (v.y != 0) w.set_y(v.y);
    if (v.z != 0) w.set_z(v.z);
    return w;
}

// Compares the values read, not which fields are set, so it does not matter how a record came by
// its value.
inline bool operator==(const rec::WVector3Int& a, const rec::WVector3Int& b) {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}
inline bool operator!=(const rec::WVector3Int& a, const rec::WVector3Int& b) { return !(a == b); }

}  // namespace game
