/*
 * Turns the catalogue's JSON file into the car lists the garage browses. The lists are never
 * filled from the JSON directly: PopulateValues imports a newer file into the stored columns, and
 * GenerateDynamicCarList rebuilds everything from those columns. Failures to open, parse or import
 * the file end in the same rebuild, so the last good import stays in use. One object at a time is
 * shared through `carDynamicData`, claimed in Awake.
 */
#include "game/garage/car_catalogue.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "game/garage/catalogue_columns.h"
#include "game/garage/catalogue_file.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::size_t kRgbaDigits = 8;

// The sort is stable, so cars with the same garage number keep the order they came in.
void sortByGarage(CarList& cars) {
  std::stable_sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) {
    return a.CarNumbInGarage < b.CarNumbInGarage;
  });
}

// `index` counts bytes, not digits: in "FF8000" index 1 starts at digit 2 and reads "80", which is
// 128.
std::uint8_t hexByte(std::string_view digits, std::size_t index) {
  const std::size_t at = index * 2;
  unsigned value = 0;
  if (at + 2 > digits.size()) {
    return 0;  // a text too short for this channel reads it as 0
  }
  const auto [end, error] = std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
  // Checking `end` rejects a pair that is only half a number: "8G" would otherwise pass as 8.
  return error == std::errc{} && end == digits.data() + at + 2 ? std::uint8_t(value) : 0;
}

// Removes the marks wherever they occur, because hexByte counts its digits from the start of the
// text: "0xFF8000" becomes "FF8000".
std::string withoutMarks(std::string_view text) {
  std::string digits(text);
  for (std::string_view mark : {std::string_view("0x"), std::string_view("#")}) {
    for (auto at = digits.find(mark); at != std::string::npos; at = digits.find(mark)) {
      digits.erase(at, mark.size());
    }
  }
  return digits;
}

// Gathers entry `k` of each column into one record. The columns are parallel and indexed
// unchecked, so `k` must be below the length of each.
DynamicCarProperties recordAt(const CatalogueColumns& c, std::size_t k) {
  DynamicCarProperties car;
  car.CarName = c.CarName[k];
  car.CarAssetName = c.CarAssetName[k];
  car.CarNumbInGarage = c.CarNumbInGarage[k];
  car.Health = c.Health[k];
  car.Speed = c.Speed[k];
  car.CarType = c.CarType[k];
  car.ColorOption = c.ColorOption[k];
  car.PalleteColor_1 = CarDynamicData::hexToColor(c.PalleteColor_1[k]);
  car.PalleteColor_2 = CarDynamicData::hexToColor(c.PalleteColor_2[k]);
  car.PalleteColor_3 = CarDynamicData::hexToColor(c.PalleteColor_3[k]);
  car.PalleteColor_4 = CarDynamicData::hexToColor(c.PalleteColor_4[k]);
  car.SelectedColor = c.SelectedColor[k];
  car.IsCarUnlocked = c.IsCarUnlocked[k];
  car.UnlockByCoin = c.UnlockByCoin[k];
  car.CoinValue = c.CoinValue[k];
  car.IsAssetBundle = c.IsAssetBundle[k];
  car.CarCategory = c.CarCategory[k];
  // A car that can be neither had for free nor bought would be out of reach: it is free.
  if (!car.IsCarUnlocked && !car.UnlockByCoin) {
    car.IsCarUnlocked = true;
  }
  return car;
}

}  // namespace

CarDynamicData::~CarDynamicData() {
  if (carDynamicData == this) {
    carDynamicData = nullptr;
  }
}

// The first catalogue to call this becomes the shared one; a later one gets false and leaves the
// pointer alone.
bool CarDynamicData::Awake() {
  if (carDynamicData != nullptr) {
    return false;
  }
  carDynamicData = this;
  return true;
}

void CarDynamicData::LoadValuesOffline(const std::filesystem::path& assetDir) {
  const auto path = assetDir / kCatalogueFile;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    spdlog::error("The car catalogue {} cannot be opened; using the stored copy", path.string());
    GenerateDynamicCarList(false);
    return;
  }
  std::ostringstream text;
  text << file.rdbuf();
  PopulateValues(text.str(), false);
}

void CarDynamicData::PopulateValues(std::string_view text, bool isOnline) {
  json_carDynamic_Data_string = text;
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
  // catches.
  carDynamic_Data = nlohmann::json::parse(text, nullptr, false);
  if (carDynamic_Data.is_discarded() || !carDynamic_Data.is_object()) {
    spdlog::error("The car catalogue file is not a JSON object; using the stored copy");
    // Leaves an empty object behind, so later readers never meet the discarded value or a
    // non-object.
    carDynamic_Data = nlohmann::json::object();
    GenerateDynamicCarList(isOnline);
    return;
  }
  fileVersion_ = catalogueFileVersion(carDynamic_Data);
  // With version 3 stored, a file of version 4 is imported. One of version 3 or lower is imported
  // only when the stored columns cannot be read.
  const bool newer = fileVersion_ > ZelGameConstants::dynamicVersionDynamicCars.get();
  if (newer || !readCatalogueColumns()) {
    LoadTargetsDynamicCars(isOnline);
    return;
  }
  GenerateDynamicCarList(isOnline);
}

void CarDynamicData::LoadTargetsDynamicCars(bool isOnline) {
  const CatalogueColumns cars = readCatalogueCars(carDynamic_Data);
  // An empty import touches neither the arrays nor the stored version, so the same newer file is
  // tried again at the next load.
  if (cars.size() == 0) {
    spdlog::error("The car catalogue file holds no readable car; keeping the stored copy");
  } else {
    writeCatalogueColumns(cars);
    ZelGameConstants::dynamicVersionDynamicCars.write(fileVersion_);
    // One save for the arrays and the version together: a kill can lose the import, never
    // leave a new version over old or half-written arrays.
    Prefs::save();
  }
  GenerateDynamicCarList(isOnline);
}

// Replaces all records, so pointers from an earlier FindCar must not be kept across this call.
void CarDynamicData::GenerateDynamicCarList(bool /*isOnline: no shop to refresh*/) {
  DynamicCars.clear();
  if (const auto columns = readCatalogueColumns()) {
    for (std::size_t k = 0; k < columns->size(); ++k) {
      DynamicCars.push_back(recordAt(*columns, k));
    }
  } else {
    spdlog::warn("No stored car catalogue; every car list is empty");
  }
  sortByGarage(DynamicCars);
  UpdateCategoryLists();
}

CarList* CarDynamicData::listAt(std::size_t category) {
  // The entries must stand in the order of kCategories, since the index found there selects the
  // list here. The array's size is tied to kCategories, but the compiler does not check the order.
  static constexpr std::array<CarList CarDynamicData::*, kCategories.size()> kLists{
      &CarDynamicData::SortedDynamicCarsMUSCLE,  &CarDynamicData::SortedDynamicCarsSUV,
      &CarDynamicData::SortedDynamicCarsCONCEPT, &CarDynamicData::SortedDynamicCarsSPORTS,
      &CarDynamicData::SortedDynamicCarsTRUCKS,  &CarDynamicData::SortedDynamicCarsVINTAGE,
      &CarDynamicData::SortedDynamicCarsSEDAN,   &CarDynamicData::SortedDynamicCars911,
      &CarDynamicData::SortedDynamicCarsHATCH,   &CarDynamicData::SortedDynamicCarsCRAZY,
      &CarDynamicData::SortedDynamicCarsBUS,     &CarDynamicData::SortedDynamicCarsDESIGNER};
  return &(this->*kLists[category]);
}

// Also refreshes SortedDynamicCars, the list FindCar searches. A car whose category is not in
// kCategories lands in no category list but can still be found by name.
void CarDynamicData::UpdateCategoryLists() {
  SortedDynamicCars = DynamicCars;
  sortByGarage(SortedDynamicCars);
  for (std::size_t i = 0; i < kCategories.size(); ++i) {
    CarList& list = *listAt(i);
    list.clear();
    std::copy_if(DynamicCars.begin(), DynamicCars.end(), std::back_inserter(list),
                 [&](const auto& car) { return car.CarCategory == kCategories[i]; });
    sortByGarage(list);
  }
}

// The name must match exactly, case included. Null means an unknown category; a known one without
// cars gives an empty list.
CarList* CarDynamicData::CategoryList(std::string_view category) {
  const auto it = std::find(kCategories.begin(), kCategories.end(), category);
  if (it == kCategories.end()) {
    return nullptr;
  }
  return listAt(static_cast<std::size_t>(it - kCategories.begin()));
}

const CarList* CarDynamicData::CategoryList(std::string_view category) const {
  return const_cast<CarDynamicData*>(this)->CategoryList(category);
}

// If two cars share a name, the one with the lower garage number is found.
const DynamicCarProperties* CarDynamicData::FindCar(std::string_view name) const {
  const auto it = std::find_if(SortedDynamicCars.begin(), SortedDynamicCars.end(),
                               [&](const auto& car) { return car.CarName == name; });
  return it == SortedDynamicCars.end() ? nullptr : &*it;
}

Color32 CarDynamicData::hexToColor(std::string_view text) {
  if (text == "NULL") {
    return {};
  }
  const std::string digits = withoutMarks(text);
  // Only eight digits carry their own alpha: "#FF800080" gives 255, 128, 0 with alpha 128, while
  // "#FF8000" gives the same colour fully opaque.
  const std::uint8_t alpha = digits.size() == kRgbaDigits ? hexByte(digits, 3) : kOpaque;
  return {hexByte(digits, 0), hexByte(digits, 1), hexByte(digits, 2), alpha};
}

}  // namespace game
