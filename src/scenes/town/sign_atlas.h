#pragma once
// Every sign face of the town in one picture, so all signs of a tile are one draw: the standard
// shapes (drawn from the SVG pictures under pictures/signs/ with their lettering added), a green
// street-name blade for every road of the map and a few lettered panels. A second, smaller
// picture holds the plain grey backs with the same outlines.
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace scenes::town {

enum class SignFace {
  Stop,
  Yield,
  Speed10,
  Speed25,
  Speed30,
  Speed35,
  Speed45,
  Speed55,
  OneWayLeft,
  OneWayRight,
  DoNotEnter,
  NoLeftTurn,
  NoRightTurn,
  NoUTurn,
  School,
  Pedestrian,
  SignalAhead,
  StopAhead,
  Parking,
  Count,
};

enum class PanelStyle { Guide, Warning, Regulatory };

struct PanelDesign {
  std::string text;  // lines split by '|'
  PanelStyle style = PanelStyle::Guide;
};

struct SignRect {
  glm::vec4 uv{0, 0, 1, 1};  // u0, v0 (top), u1, v1
  glm::vec2 metres{1, 1};    // width and height as mounted
};

struct SignAtlas {
  engine::ImagePtr image;
  engine::ImagePtr backs;
  SignRect faces[static_cast<int>(SignFace::Count)];
  std::map<std::string, SignRect> blades;
  std::map<std::string, SignRect> panels;

  const SignRect& face(SignFace f) const { return faces[static_cast<int>(f)]; }
  // The speed-limit face for a limit in mph, the nearest one painted.
  SignFace speedFace(float mph) const;
};

// Signs are drawn this much larger than the road code's sizes, so they read from 30 m behind
// the car on a phone screen.
inline constexpr float kSignScale = 1.6f;

SignAtlas buildSignAtlas(const std::filesystem::path& assetRoot,
                         const std::vector<std::string>& streets,
                         const std::vector<PanelDesign>& panels);

}  // namespace scenes::town
