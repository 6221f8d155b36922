#pragma once
// The look shared by every menu: asphalt dark, signal yellow and white; one type scale and one
// spacing grid in canvas units (600 high).
#include <glm/glm.hpp>

namespace engine::style {

inline constexpr glm::vec4 kAsphalt{0.13f, 0.14f, 0.16f, 1};
inline constexpr glm::vec4 kAsphaltRaised{0.20f, 0.21f, 0.24f, 1};
inline constexpr glm::vec4 kSignalYellow{0.96f, 0.85f, 0.0f, 1};
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kInk{0.08f, 0.08f, 0.09f, 1};  // text on yellow and white
inline constexpr glm::vec4 kMuted{0.66f, 0.68f, 0.72f, 1};
inline constexpr glm::vec4 kScrim{0, 0, 0, 0.55f};  // behind a modal dialog
inline constexpr glm::vec4 kShadow{0, 0, 0, 0.40f};

// Type scale, canvas units.
inline constexpr float kTextSmall = 16;
inline constexpr float kTextBody = 20;
inline constexpr float kTextButton = 22;
inline constexpr float kTextTitle = 28;
inline constexpr float kTextDisplay = 44;

// Spacing grid: multiples of one step, canvas units.
inline constexpr float kStep = 8;
inline constexpr float kGap = 2 * kStep;
inline constexpr float kCorner = 12;  // panel and button corners
inline constexpr float kButtonHeight = 56;
inline constexpr float kShadowSpread = 12;

}  // namespace engine::style
