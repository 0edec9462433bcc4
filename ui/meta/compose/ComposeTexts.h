/*
 * Names the numeric text ids that the screens pass to labels, buttons and text lookups, so the
 * numbers stand in one place.
 */
#pragma once
// Text ids of the composing and result screens.
namespace game::compose_text {

constexpr int kSortQuality = 12006;
constexpr int kSortType = 12007;
// SetEquiped replaces the %s in this text with the rate, for example "75%".
constexpr int kRate = 12015;
constexpr int kLevelCap = 12185;
constexpr int kDescription = 17283;
constexpr int kNoVideo = 10049;
constexpr int kConfirm = 10105;
constexpr int kClose = 43619;
constexpr int kTitle = 46501;
constexpr int kComposeButton = 46502;
constexpr int kWorn = 46503;
constexpr int kSuccess = 46504;
constexpr int kFailure = 46505;
constexpr int kFailureDes = 46506;
constexpr int kVideoAgain = 46507;
constexpr int kCancel = 46508;
constexpr int kMain = 46509;

}  // namespace game::compose_text
