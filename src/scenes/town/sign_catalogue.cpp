/*
 * Collects the texts the sign atlas is to paint: a blade name for each road of the map, and a
 * fixed list of panels with their styles.
 */
#include "scenes/town/sign_catalogue.h"

namespace scenes::town {

// Names keep the order of the roads, and a name shared by two roads appears twice.
std::vector<std::string> streetNames(const game::map::MapModel& map) {
  std::vector<std::string> names;
  for (const auto& road : map.roads()) {
    names.push_back(road.name);
  }
  return names;
}

// A new panel constant needs an entry here too.
std::vector<PanelDesign> signPanels() {
  return {
      {kPanelHov, PanelStyle::Regulatory},       {kPanelToll, PanelStyle::Guide},
      {kPanelTollAhead, PanelStyle::Guide},      {kPanelTunnel, PanelStyle::Regulatory},
      {kPanelBridge, PanelStyle::Warning},       {kPanelRail, PanelStyle::Regulatory},
      {kPanelDowntown, PanelStyle::Guide},       {kPanelHighway, PanelStyle::Guide},
      {kPanelSchool, PanelStyle::Warning},       {kPanelKeepClear, PanelStyle::Regulatory},
      {kPanelNoParking, PanelStyle::Regulatory}, {kPanelFireStation, PanelStyle::Warning},
      {kPanelEndTown, PanelStyle::Guide},
  };
}

}  // namespace scenes::town
