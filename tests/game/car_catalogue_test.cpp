/*
 * Checks how the car catalogue is read from JSON, kept in the preference store and handed out as
 * sorted lists. Most tests build a small catalogue with car() and file() and pass it to
 * PopulateValues, which imports it when its version is newer than the stored one or the stored
 * copy is broken, and otherwise fills the lists from the store. Save counts and stored arrays show
 * which of the two happened. Catalogue objects in one test share the store and the statics, so the
 * order of the runs matters.
 */
#include "game/garage/car_catalogue.h"

#include <algorithm>
#include <set>

#include "game/state/zel_game_constants.h"
#include "game_fixture.h"

namespace game {
namespace {

using Json = nlohmann::json;
using CarCatalogueTest = testing_support::GameTest;

// One complete entry, which a test can then change or damage field by field. The price follows the
// garage number: 3 gives 1000 * 3 = 3000, and 0 gives 0. The four colours are written in different
// forms on purpose.
Json car(std::string name, int garage, std::string category = "MUSCLE") {
  return {{"CarName", name},
          {"CarAssetName", name},
          {"CarNumbInGarage", garage},
          {"Health", 4},
          {"Speed", 120},
          {"CarType", "CAR"},
          {"ColorOption", "ALL_COLOR"},
          {"PalleteColor_1", "#FF8000"},
          {"PalleteColor_2", "0xFF800080"},
          {"PalleteColor_3", "NULL"},
          {"PalleteColor_4", "FFFFFF"},
          {"SelectedColor", 0},
          {"IsCarUnlocked", false},
          {"UnlockByCoin", true},
          {"CoinValue", 1000 * garage},
          {"IsAssetBundle", false},
          {"CarCategory", category}};
}

// Keys count from 1 in the order given, so cars[0] becomes "1". The log names a left-out car by
// this number, not by its garage number.
std::string file(float version, const std::vector<Json>& cars) {
  Json root = {{"Version", version}};
  for (std::size_t i = 0; i < cars.size(); ++i) {
    root[std::to_string(i + 1)] = cars[i];
  }
  return root.dump();
}

std::vector<std::string> names(const CarList& cars) {
  std::vector<std::string> out;
  for (const auto& c : cars) {
    out.push_back(c.CarName);
  }
  return out;
}

TEST_F(CarCatalogueTest, TheShippedCatalogueHoldsTheWholeGarage) {
  CarDynamicData data;
  ASSERT_TRUE(data.Awake());
  data.Start(KB_ASSET_DIR);
  const CarList& cars = data.SortedDynamicCars;
  ASSERT_EQ(cars.size(), 49u);
  for (auto category : CarDynamicData::kCategories) {
    EXPECT_FALSE(data.CategoryList(category)->empty()) << category;
  }
  for (const char* quoted :
       {"Ford_Mustang", "Zotye_E200", "Dodge_Charger_Police", "Ford_Mustang_1969_PoliceCar",
        "GMC_Yukov_PoliceCar", "Hummer_H3_PoliceCar", "Lamborghini_PoliceCar", "Fire_Truck",
        "Topsy_Turvy_Bus", "Minibird_Bus", "Monster_Bus", "Gaz_Tiger", "Food_Truck"}) {
    EXPECT_NE(data.FindCar(quoted), nullptr) << quoted;
  }
  EXPECT_EQ(cars.front().CarName, "Ford_Mustang");
  EXPECT_TRUE(cars.front().IsCarUnlocked);
  EXPECT_EQ(cars.front().CarCategory, "MUSCLE");
  std::set<std::string> unique;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const auto& c = cars[i];
    unique.insert(c.CarName);
    // Garage numbers run from 0 without gaps or repeats, so in the shipped file a car's number is
    // also its index in the sorted list.
    EXPECT_EQ(c.CarNumbInGarage, static_cast<int>(i));
    EXPECT_TRUE(c.Health >= 3 && c.Health <= 6) << c.CarName;
    EXPECT_TRUE(c.Speed >= 50 && c.Speed <= 220) << c.CarName;
    EXPECT_FALSE(c.IsAssetBundle) << c.CarName;
    if (i > 0) {
      EXPECT_FALSE(c.IsCarUnlocked) << c.CarName;
      // Prices must rise strictly from one car to the next, so two cars at the same price fail
      // here.
      EXPECT_GT(c.CoinValue, cars[i - 1].CoinValue) << c.CarName;
    }
  }
  EXPECT_EQ(unique.size(), cars.size());
  EXPECT_EQ(cars[1].CoinValue, 2000);
  EXPECT_EQ(cars.back().CoinValue, 150000);
}

TEST_F(CarCatalogueTest, ColourTexts) {
  struct Case {
    std::string text;
    Color32 colour;
  };
  const std::vector<Case> cases = {
      {"NULL", {0, 0, 0, 0}},
      {"#FF8000", {255, 128, 0, 255}},
      {"0xFF800080", {255, 128, 0, 128}},
      {"1a2b3c", {0x1A, 0x2B, 0x3C, 255}},
      {"#FF80", {255, 128, 0, 255}},  // too short: the missing channel reads 0
      {"#ZZ8000", {0, 128, 0, 255}},  // not hexadecimal
  };
  // In eight digits the last pair is alpha, so 0xFF800080 ends in 80, which is 128. Six digits
  // mean a full alpha of 255, while NULL sets all four channels to 0.
  for (const Case& c : cases) {
    EXPECT_EQ(CarDynamicData::hexToColor(c.text), c.colour) << c.text;
  }
}

TEST_F(CarCatalogueTest, AnImportSavesArraysAndVersionOnceAndAnotherRunOnlyReads) {
  const std::string text = file(1.5f, {car("B", 1), car("A", 0, "SUV")});
  CarDynamicData first;
  first.PopulateValues(text, false);
  EXPECT_EQ(store.saveCount(), 1);
  EXPECT_FLOAT_EQ(ZelGameConstants::dynamicVersionDynamicCars.get(), 1.5f);
  EXPECT_EQ(names(first.SortedDynamicCars), (std::vector<std::string>{"A", "B"}));
  // The stored arrays keep the file's order, B before A; only the lists are sorted by garage
  // number.
  EXPECT_EQ(Prefs::arrays().getStringArray("CarName"), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(Prefs::arrays().getStringArray("PalleteColor_2"),
            (std::vector<std::string>{"0xFF800080", "0xFF800080"}));
  const auto& a = first.SortedDynamicCars.front();
  EXPECT_EQ(a.PalleteColor_1, (Color32{255, 128, 0, 255}));
  EXPECT_EQ(a.CoinValue, 0);
  EXPECT_EQ(names(first.SortedDynamicCarsSUV), std::vector<std::string>{"A"});

  const std::string storedNames = store.getString("CarName");
  CarDynamicData second;
  // Same version but other content: the version decides, so this text is not imported and the
  // lists come from the stored copy.
  second.PopulateValues(file(1.5f, {car("Other", 0)}), false);
  EXPECT_EQ(store.saveCount(), 1);
  EXPECT_EQ(store.getString("CarName"), storedNames);
  EXPECT_EQ(names(second.SortedDynamicCars), (std::vector<std::string>{"A", "B"}));
}

TEST_F(CarCatalogueTest, ABrokenStoredCopyIsImportedAgain) {
  const std::string text = file(1.0f, {car("A", 0), car("B", 1)});
  // The stored copy is damaged in four ways: an array is gone, an array has one entry for two
  // cars, and two arrays have their text replaced.
  const std::vector<std::function<void()>> damages = {
      [&] { store.remove("Health"); },
      [&] { Prefs::arrays().setIntArray("Speed", std::vector<std::int32_t>{1}); },
      [&] { store.setString("CarName", "garbage"); },
      [&] { store.setString("IsAssetBundle", "Av////8="); },
  };
  for (std::size_t i = 0; i < damages.size(); ++i) {
    CarDynamicData::resetStatics();
    // A stored version of 0 makes the file's 1.0 newer, so each round begins with a full import,
    // whatever the round before left behind.
    ZelGameConstants::dynamicVersionDynamicCars.set(0.0f);
    CarDynamicData fresh;
    fresh.PopulateValues(text, false);
    damages[i]();
    // Counted after the damage, so a save made by the damage itself would not matter. The version
    // still matches, so only the broken copy can cause the one save more.
    const int saves = store.saveCount();
    CarDynamicData again;
    again.PopulateValues(text, false);
    EXPECT_EQ(store.saveCount(), saves + 1) << i;
    EXPECT_EQ(again.SortedDynamicCars.size(), 2u) << i;
    EXPECT_EQ(again.SortedDynamicCars[1].Speed, 120) << i;
  }
}

TEST_F(CarCatalogueTest, EveryCarIsReadAndAMalformedOneIsSkipped) {
  Json missing = car("NoHealth", 1);
  missing.erase("Health");
  Json mistyped = car("Mistyped", 2);
  mistyped["Speed"] = "fast";
  // A name of 256 characters is too long, and its car is skipped like the other malformed ones.
  Json longName = car(std::string(256, 'x'), 3);
  Json loose = car("Loose", 5);
  loose["Health"] = "5";        // numbers as text still read
  loose["IsAssetBundle"] = 0;   // and booleans as numbers
  loose["Unknown key"] = true;  // keys the reader does not name are ignored
  // Places in the file are First 1, missing 2, mistyped 3, longName 4, the empty array 5 and loose
  // 6, which gives the numbers 2 and 5 looked for in the log.
  const std::string text =
      file(2.0f, {car("First", 0), missing, mistyped, longName, Json::array(), loose});
  CarDynamicData data;
  data.PopulateValues(text, false);
  EXPECT_EQ(names(data.SortedDynamicCars), (std::vector<std::string>{"First", "Loose"}));
  EXPECT_EQ(data.FindCar("Loose")->Health, 5);
  EXPECT_TRUE(log.contains("Car 2 of the catalogue is left out"));
  EXPECT_TRUE(log.contains("Car 5 of the catalogue is left out"));
  // A left-out car takes no place in the arrays. One index stands for the same car in all of them,
  // so a gap in just one would mix up the values of different cars.
  EXPECT_EQ(Prefs::arrays().getIntArray("Health").size(), 2u);
}

TEST_F(CarCatalogueTest, ANewerFileImportsAgainAndAnOlderOneIsIgnored) {
  CarDynamicData first;
  first.PopulateValues(file(1.0f, {car("A", 0)}), false);
  CarDynamicData::resetStatics();
  CarDynamicData newer;
  newer.PopulateValues(file(1.1f, {car("A", 0), car("B", 1), car("C", 2)}), false);
  EXPECT_EQ(newer.SortedDynamicCars.size(), 3u);
  EXPECT_FLOAT_EQ(ZelGameConstants::dynamicVersionDynamicCars.get(), 1.1f);

  CarDynamicData older;
  // 0.9 is below the stored 1.1, so Z is not read and the lists are filled from the stored copy.
  older.PopulateValues(file(0.9f, {car("Z", 0)}), false);
  EXPECT_EQ(names(older.SortedDynamicCars), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FLOAT_EQ(ZelGameConstants::dynamicVersionDynamicCars.get(), 1.1f);

  // A file that cannot be read, or holds no car, keeps the stored copy.
  CarDynamicData broken;
  broken.PopulateValues("{ not json", false);
  EXPECT_EQ(broken.SortedDynamicCars.size(), 3u);
  CarDynamicData empty;
  // Even the higher version 9.0 does not replace the stored cars when the file holds none.
  empty.PopulateValues(file(9.0f, {}), false);
  EXPECT_EQ(empty.SortedDynamicCars.size(), 3u);
}

TEST_F(CarCatalogueTest, ListsKeepGarageOrderAndExactCategories) {
  Json free = car("Gift", 1);
  free["UnlockByCoin"] = false;  // neither unlocked nor for sale: available from the start
  // The garage numbers 9, 4, 3, 4, 1 have gaps and a tie. Twin1 and Twin2 share number 4 and must
  // keep their order in the file, so the sort has to be stable.
  const std::string text = file(
      1.0f, {car("Late", 9), car("Twin1", 4), car("Muscle", 3, "Muscle"), car("Twin2", 4), free});
  CarDynamicData data;
  data.PopulateValues(text, false);
  EXPECT_EQ(names(data.SortedDynamicCars),
            (std::vector<std::string>{"Gift", "Muscle", "Twin1", "Twin2", "Late"}));
  EXPECT_EQ(names(data.SortedDynamicCarsMUSCLE),
            (std::vector<std::string>{"Gift", "Twin1", "Twin2", "Late"}));
  // Categories are compared with their case: the "Muscle" car is in the full list but not in the
  // MUSCLE one, and asking for an unknown category gives null, not an empty list.
  EXPECT_EQ(data.CategoryList("Muscle"), nullptr);
  EXPECT_TRUE(data.FindCar("Gift")->IsCarUnlocked);
  EXPECT_FALSE(data.FindCar("Late")->IsCarUnlocked);
  // The lists hold copies: a change in one is seen in no other.
  data.SortedDynamicCarsMUSCLE.front().CoinValue = 1;
  // Gift leads both lists, so this looks at the same car, whose own price is 1000.
  EXPECT_NE(data.SortedDynamicCars.front().CoinValue, 1);
}

TEST_F(CarCatalogueTest, OneCatalogueIsHeld) {
  CarDynamicData first;
  CarDynamicData second;
  EXPECT_TRUE(first.Awake());
  // The first Awake claims the static pointer; a later one returns false and leaves that pointer
  // alone.
  EXPECT_FALSE(second.Awake());
  EXPECT_EQ(CarDynamicData::carDynamicData, &first);
  CarDynamicData nothing;
  // With no file to read and nothing imported earlier in this test, the lists simply stay empty.
  nothing.Start("/no/such/folder");
  EXPECT_TRUE(nothing.SortedDynamicCars.empty());
  EXPECT_TRUE(nothing.SortedDynamicCarsBUS.empty());
}

}  // namespace
}  // namespace game
