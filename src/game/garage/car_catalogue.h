#pragma once
// The car catalogue: every car the player can own, read from the shipped file into stored arrays
// when the file is newer than the stored copy (or the stored copy is broken), then rebuilt from
// those arrays, sorted into garage order and split into the twelve category lists.
// The garage, the level manager, the result screens and the cameras read these lists.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  bool operator==(const Color32&) const = default;
};

// One catalogue car. Older code of the game calls this record _DynamicCarProperties and gives
// its fields a leading underscore; C++ reserves such names, so the record drops the underscore
// and its fields carry the names of the catalogue keys they are stored under.
struct DynamicCarProperties {
  std::string CarName;  // model name under "CarsPrefab/" and suffix of the per-car keys
  std::string CarAssetName;
  std::int32_t CarNumbInGarage = 0;  // garage position, the sort key of every list
  int Health = 0;                    // lives of a level driven with this car
  int Speed = 0;                     // mph rating; sets the cornering limiter's threshold
  std::string CarType;               // camera preset: "CAR", "SUV", "BUS", "MONSTER_CAR", ...
  std::string ColorOption;           // "ALL_COLOR", "COLOR_SLIDER" or "NO_COLOR"
  Color32 PalleteColor_1, PalleteColor_2, PalleteColor_3, PalleteColor_4;
  int SelectedColor = 0;
  bool IsCarUnlocked = false;  // available without any unlock
  bool UnlockByCoin = false;
  int CoinValue = 0;           // price in coins
  bool IsAssetBundle = false;  // downloadable: no model among the game's resources
  std::string CarCategory;
};

using CarList = std::vector<DynamicCarProperties>;

class CarDynamicData {
 public:
  static constexpr std::string_view kCatalogueFile = "cars/Car_Data_QX_Android_1_7.json";
  static constexpr std::array<std::string_view, 12> kCategories{
      "MUSCLE", "SUV", "CONCEPT", "SPORTS", "TRUCKS", "VINTAGE",
      "SEDAN",  "911", "HATCH",   "CRAZY",  "BUS",    "DESIGNER"};

  static inline CarDynamicData* carDynamicData = nullptr;

  CarDynamicData() = default;
  ~CarDynamicData();
  CarDynamicData(const CarDynamicData&) = delete;
  CarDynamicData& operator=(const CarDynamicData&) = delete;

  // True when this object became the one catalogue; a duplicate is destroyed by its owner.
  bool Awake();
  // Before the first frame: reads the shipped file under the asset folder.
  void Start(const std::filesystem::path& assetDir) { LoadValuesOffline(assetDir); }

  void LoadValuesOffline(const std::filesystem::path& assetDir);
  // Parses the file's text and imports it when it is newer or the stored copy is broken;
  // otherwise rebuilds from the stored copy. `isOnline` is false everywhere in the game.
  void PopulateValues(std::string_view text, bool isOnline);
  void LoadTargetsDynamicCars(bool isOnline);
  void GenerateDynamicCarList(bool isOnline);
  void UpdateCategoryLists();

  // "NULL" is transparent black; otherwise "RRGGBB" or "RRGGBBAA" after any "0x" or "#".
  static Color32 hexToColor(std::string_view text);

  // The list of a category, or nullptr for a text that is none of the twelve.
  CarList* CategoryList(std::string_view category);
  const CarList* CategoryList(std::string_view category) const;
  // The first car of that name in garage order, or nullptr.
  const DynamicCarProperties* FindCar(std::string_view name) const;

  CarList DynamicCars;
  CarList SortedDynamicCars;
  CarList SortedDynamicCarsMUSCLE, SortedDynamicCarsSUV, SortedDynamicCarsCONCEPT,
      SortedDynamicCarsSPORTS, SortedDynamicCarsTRUCKS, SortedDynamicCarsVINTAGE,
      SortedDynamicCarsSEDAN, SortedDynamicCars911, SortedDynamicCarsHATCH, SortedDynamicCarsCRAZY,
      SortedDynamicCarsBUS, SortedDynamicCarsDESIGNER;
  nlohmann::json carDynamic_Data;
  std::string json_carDynamic_Data_string;
  float dragfactor = 0.4f;  // the steering limiter acts above dragfactor x maxSpeed x 0.5

  static void resetStatics() { carDynamicData = nullptr; }

 private:
  CarList* listAt(std::size_t category);
  float fileVersion_ = 0;
};

}  // namespace game
