/*
 * Turns a car name into a filled CarModel read from that model's JSON file. loadCarModel() settles
 * the name against the table of known models, and readCarModel() parses the file and hands it to
 * the readers for body, wheels, lamps, driving and looks. The readers start from the defaults in
 * CarModel and overwrite only what the file gives in the right form, so a partial file still
 * yields a whole car. fillPaint() runs last to bring the paint list up to five colours. If the
 * wanted file fails, the default car is tried, and after that a car made of defaults alone.
 */
#include "game/vehicle/car_model.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Must also be a row of kKnownModels: resolveCarModel() returns it unchecked, and readCarModel()
// gives nothing for a name outside that table.
constexpr const char* kDefaultCar = "Ford_Mustang";
constexpr const char* kModelFolder = "cars/models";

// The models that ship with the game and the files they are read from. A store name is only
// ever looked up here, so no text from the store reaches the file system.
struct KnownModel {
  const char* name;
  const char* file;
};
// A new model needs a row here as well as its file. The row order is the order knownCarModels()
// returns.
constexpr KnownModel kKnownModels[] = {
    {"Ford_Mustang", "Ford_Mustang.json"},
    {"Trailhound_X4", "Trailhound_X4.json"},
    {"Nimbus_EV", "Nimbus_EV.json"},
    {"Stinger_R", "Stinger_R.json"},
    {"Haulmark_Pickup", "Haulmark_Pickup.json"},
    {"Tourer_1921", "Tourer_1921.json"},
    {"Zotye_E200", "Zotye_E200.json"},
    {"Flatsix_Classic", "Flatsix_Classic.json"},
    {"Pebble_Hatch", "Pebble_Hatch.json"},
    {"Rocket_Sofa", "Rocket_Sofa.json"},
    {"City_Shuttle", "City_Shuttle.json"},
    {"Flamingo_Diva", "Flamingo_Diva.json"},
    {"Kestrel_V8", "Kestrel_V8.json"},
    {"Summit_Ranger", "Summit_Ranger.json"},
    {"Helix_Vision", "Helix_Vision.json"},
    {"Vortex_S2", "Vortex_S2.json"},
    {"Food_Truck", "Food_Truck.json"},
    {"Roadster_1932", "Roadster_1932.json"},
    {"Avenue_S", "Avenue_S.json"},
    {"Flatsix_Targa", "Flatsix_Targa.json"},
    {"Zippy_3", "Zippy_3.json"},
    {"Stiltwalker_4x4", "Stiltwalker_4x4.json"},
    {"Minibird_Bus", "Minibird_Bus.json"},
    {"Neon_Muse", "Neon_Muse.json"},
    {"Dodge_Charger_Police", "Dodge_Charger_Police.json"},
    {"GMC_Yukov_PoliceCar", "GMC_Yukov_PoliceCar.json"},
    {"Quasar_One", "Quasar_One.json"},
    {"Falcata_RS", "Falcata_RS.json"},
    {"Boulder_Dump", "Boulder_Dump.json"},
    {"Marquise_1958", "Marquise_1958.json"},
    {"Meridian_LX", "Meridian_LX.json"},
    {"Flatsix_Turbo", "Flatsix_Turbo.json"},
    {"Urbanette", "Urbanette.json"},
    {"Topsy_Turvy_Bus", "Topsy_Turvy_Bus.json"},
    {"School_Bus_Classic", "School_Bus_Classic.json"},
    {"Gilded_Swan", "Gilded_Swan.json"},
    {"Ironhide_SS", "Ironhide_SS.json"},
    {"Hummer_H3_PoliceCar", "Hummer_H3_PoliceCar.json"},
    {"Aerion_Prototype", "Aerion_Prototype.json"},
    {"Lamborghini_PoliceCar", "Lamborghini_PoliceCar.json"},
    {"Fire_Truck", "Fire_Truck.json"},
    {"Belvedere_Coupe", "Belvedere_Coupe.json"},
    {"Corsa_Elite", "Corsa_Elite.json"},
    {"Flatsix_GT", "Flatsix_GT.json"},
    {"Dart_Hot_Hatch", "Dart_Hot_Hatch.json"},
    {"Monster_Bus", "Monster_Bus.json"},
    {"Coach_Liner", "Coach_Liner.json"},
    {"Ford_Mustang_1969_PoliceCar", "Ford_Mustang_1969_PoliceCar.json"},
    {"Gaz_Tiger", "Gaz_Tiger.json"},
};

using nlohmann::json;

// The read() overloads leave the target alone when the key is absent or its value has the wrong
// type, which is how the defaults survive. A whole number such as 2 is accepted here as 2.0.
void read(const json& from, const char* key, float& into) {
  if (auto it = from.find(key); it != from.end() && it->is_number()) {
    into = it->get<float>();
  }
}

// A number written with a decimal point is not an integer to the parser, so 5.0 is skipped and the
// default stays.
void read(const json& from, const char* key, int& into) {
  if (auto it = from.find(key); it != from.end() && it->is_number_integer()) {
    into = it->get<int>();
  }
}

void read(const json& from, const char* key, bool& into) {
  if (auto it = from.find(key); it != from.end() && it->is_boolean()) {
    into = it->get<bool>();
  }
}

void read(const json& from, const char* key, std::string& into) {
  if (auto it = from.find(key); it != from.end() && it->is_string()) {
    into = it->get<std::string>();
  }
}

// All three parts are checked before the write, so a bad array never leaves a half-changed vector.
bool toVec3(const json& value, glm::vec3& into) {
  if (!value.is_array() || value.size() != 3) {
    return false;
  }
  for (const json& part : value) {
    if (!part.is_number()) {
      return false;
    }
  }
  into = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  return true;
}

void read(const json& from, const char* key, glm::vec3& into) {
  if (auto it = from.find(key); it != from.end()) {
    toVec3(*it, into);
  }
}

// Returns a reference, either into from, which must outlive it, or to a static empty object in
// which the readers find no key. A missing section therefore reads as all defaults.
const json& section(const json& from, const char* key) {
  static const json empty = json::object();
  auto it = from.find(key);
  return it != from.end() && it->is_object() ? *it : empty;
}

void readBody(const json& from, CarBodyShape& body) {
  read(from, "style", body.style);
  read(from, "length", body.length);
  read(from, "width", body.width);
  read(from, "height", body.height);
  read(from, "clearance", body.clearance);
  read(from, "beltLine", body.beltLine);
  read(from, "noseLength", body.noseLength);
  read(from, "tailLength", body.tailLength);
  read(from, "roofLength", body.roofLength);
  read(from, "windscreenRake", body.windscreenRake);
  read(from, "hoodDrop", body.hoodDrop);
  read(from, "roofInset", body.roofInset);
  read(from, "stripeWidth", body.stripeWidth);
  read(from, "boxiness", body.boxiness);
  read(from, "cabinBase", body.cabinBase);
  read(from, "bandLow", body.bandLow);
  read(from, "bandHigh", body.bandHigh);
  read(from, "grille", body.grille);
  read(from, "headlamp", body.headlamp);
  read(from, "sidePosts", body.sidePosts);
  read(from, "rimSpokes", body.rimSpokes);
  read(from, "cargo", body.cargo);
  read(from, "cargoFront", body.cargoFront);
  read(from, "cargoHeight", body.cargoHeight);
  // Entries that are not strings are passed over and the others are still taken.
  if (auto it = from.find("extras"); it != from.end() && it->is_array()) {
    for (const json& extra : *it) {
      if (extra.is_string()) {
        body.extras.push_back(extra.get<std::string>());
      }
    }
  }
}

void readWheels(const json& from, CarWheelData& wheels) {
  read(from, "radius", wheels.radius);
  read(from, "width", wheels.width);
  read(from, "weight", wheels.weight);
  read(from, "suspension", wheels.suspension);
  read(from, "spring", wheels.spring);
  read(from, "damper", wheels.damper);
  read(from, "frontAxle", wheels.frontAxle);
  read(from, "rearAxle", wheels.rearAxle);
  read(from, "halfTrack", wheels.halfTrack);
  read(from, "mountHeight", wheels.mountHeight);
}

void readLamps(const json& from, CarLampData& lamps) {
  read(from, "head", lamps.head);
  read(from, "tail", lamps.tail);
  read(from, "reverse", lamps.reverse);
  read(from, "frontBlinker", lamps.frontBlinker);
  read(from, "rearBlinker", lamps.rearBlinker);
}

void readDriving(const json& from, CarModel& model) {
  read(from, "mass", model.mass);
  read(from, "centreOfMass", model.centreOfMass);
  read(from, "frontWheelDrive", model.frontWheelDrive);
  read(from, "backWheelDrive", model.backWheelDrive);
  read(from, "maxSteerAngle", model.maxSteerAngle);
  read(from, "brakePower", model.brakePower);
  // Entry [0] is reverse, so a list needs a second entry to have a forward gear at all; a shorter
  // one leaves the default gears.
  if (auto it = from.find("gears"); it != from.end() && it->is_array() && it->size() >= 2) {
    std::vector<float> gears;
    for (const json& ratio : *it) {
      if (ratio.is_number()) {
        gears.push_back(ratio.get<float>());
      }
    }
    // The list is taken whole or not at all. Dropping one bad entry would shift the rest: in -10,
    // "x", 1.6 the last ratio would slide from index 2 to index 1.
    if (gears.size() == it->size()) {
      model.gears = std::move(gears);
    }
  }
}

void readLooks(const json& from, CarModel& model) {
  const json& camera = section(from, "camera");
  read(camera, "interior", model.interiorPoint);
  read(camera, "interior2", model.interiorPoint2);
  read(camera, "fov", model.camFOV);
  read(from, "trim", model.trim);
  read(from, "rim", model.rim);
  read(from, "chrome", model.chrome);
  read(from, "accent", model.accent);
  // A malformed colour is dropped, and those after it move down one index.
  if (auto it = from.find("paint"); it != from.end() && it->is_array()) {
    for (const json& colour : *it) {
      glm::vec3 rgb;
      if (toVec3(colour, rgb)) {
        model.paint.push_back(rgb);
      }
    }
  }
}

// Five variants at least, the garage's picker colour being the fifth.
void fillPaint(CarModel& model) {
  const glm::vec3 fallback[] = {{0.78f, 0.08f, 0.1f},
                                {0.1f, 0.28f, 0.7f},
                                {0.95f, 0.95f, 0.95f},
                                {0.1f, 0.1f, 0.11f},
                                {0.96f, 0.85f, 0.0f}};
  // Starts at the current size, so the file's colours keep their places. A file with two colours
  // gets fallbacks 2 to 4, which are near white, near black and yellow; a file with five or more
  // gets none.
  for (std::size_t i = model.paint.size(); i < std::size(fallback); ++i) {
    model.paint.push_back(fallback[i]);
  }
}

}  // namespace

bool CarBodyShape::has(std::string_view extra) const {
  return std::find(extras.begin(), extras.end(), extra) != extras.end();
}

std::vector<std::string> knownCarModels() {
  std::vector<std::string> names;
  for (const KnownModel& model : kKnownModels) {
    names.emplace_back(model.name);
  }
  return names;
}

// The comparison is exact, so a name that differs only in case is unknown and resolveCarModel()
// turns it into the default car.
bool isKnownCarModel(std::string_view name) {
  for (const KnownModel& model : kKnownModels) {
    if (name == model.name) {
      return true;
    }
  }
  return false;
}

std::string resolveCarModel(std::string_view name) {
  return isKnownCarModel(name) ? std::string(name) : std::string(kDefaultCar);
}

// An unknown name gives nullopt too, but without a log line; the default car is not substituted
// here.
std::optional<CarModel> readCarModel(const std::filesystem::path& assetRoot,
                                     std::string_view name) {
  const KnownModel* known = nullptr;
  for (const KnownModel& model : kKnownModels) {
    if (name == model.name) {
      known = &model;
    }
  }
  if (known == nullptr) {
    return std::nullopt;
  }
  std::filesystem::path path = assetRoot / kModelFolder / known->file;
  std::ifstream file(path);
  // With false as the last argument, bad JSON gives a discarded value instead of an exception.
  // Valid JSON whose top level is not an object is refused below as well.
  json data = json::parse(file, nullptr, false);
  if (!file || data.is_discarded() || !data.is_object()) {
    spdlog::error("Car model {} is missing or broken", known->name);
    return std::nullopt;
  }
  CarModel model;
  model.name = known->name;
  readBody(section(data, "body"), model.body);
  readWheels(section(data, "wheels"), model.wheels);
  readLamps(section(data, "lamps"), model.lamps);
  readDriving(data, model);
  readLooks(data, model);
  // Has to follow readLooks(), which appends to the list: run earlier, the fallbacks would take
  // the first places.
  fillPaint(model);
  return model;
}

// The name in the result can differ from the one asked for. If the default car's own file is the
// broken one, it is tried and logged twice before the built car is returned.
CarModel loadCarModel(const std::filesystem::path& assetRoot, std::string_view name) {
  std::string resolved = resolveCarModel(name);
  if (auto model = readCarModel(assetRoot, resolved)) {
    return *model;
  }
  if (auto fallback = readCarModel(assetRoot, kDefaultCar)) {
    return *fallback;
  }
  CarModel built;  // the data files are gone: the defaults still make a drivable car
  built.name = kDefaultCar;
  // No reader or fillPaint() has run on this car, so without this call paint would be empty and
  // index 4 missing.
  fillPaint(built);
  return built;
}

}  // namespace game
