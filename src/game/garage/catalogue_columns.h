#pragma once
// The car catalogue as the settings keep it: one stored array per catalogue key, under the key's
// own name, element k belonging to the k-th car read. Colours stay in their text form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct CatalogueColumns {
  std::vector<std::string> CarName, CarAssetName, CarType, ColorOption;
  std::vector<std::string> PalleteColor_1, PalleteColor_2, PalleteColor_3, PalleteColor_4;
  std::vector<std::string> CarCategory;
  std::vector<std::int32_t> CarNumbInGarage, Health, Speed, SelectedColor, CoinValue;
  std::vector<bool> IsCarUnlocked, UnlockByCoin, IsAssetBundle;

  std::size_t size() const { return CarName.size(); }
};

template <typename T>
using Column = std::pair<std::string_view, std::vector<T> CatalogueColumns::*>;

inline constexpr std::array<Column<std::string>, 9> kTextColumns{{
    {"CarName", &CatalogueColumns::CarName},
    {"CarAssetName", &CatalogueColumns::CarAssetName},
    {"CarType", &CatalogueColumns::CarType},
    {"ColorOption", &CatalogueColumns::ColorOption},
    {"PalleteColor_1", &CatalogueColumns::PalleteColor_1},
    {"PalleteColor_2", &CatalogueColumns::PalleteColor_2},
    {"PalleteColor_3", &CatalogueColumns::PalleteColor_3},
    {"PalleteColor_4", &CatalogueColumns::PalleteColor_4},
    {"CarCategory", &CatalogueColumns::CarCategory},
}};
inline constexpr std::array<Column<std::int32_t>, 5> kIntColumns{{
    {"CarNumbInGarage", &CatalogueColumns::CarNumbInGarage},
    {"Health", &CatalogueColumns::Health},
    {"Speed", &CatalogueColumns::Speed},
    {"SelectedColor", &CatalogueColumns::SelectedColor},
    {"CoinValue", &CatalogueColumns::CoinValue},
}};
inline constexpr std::array<Column<bool>, 3> kBoolColumns{{
    {"IsCarUnlocked", &CatalogueColumns::IsCarUnlocked},
    {"UnlockByCoin", &CatalogueColumns::UnlockByCoin},
    {"IsAssetBundle", &CatalogueColumns::IsAssetBundle},
}};

// Writes every column without saving; the caller saves once after the last write.
void writeCatalogueColumns(const CatalogueColumns& columns);
// The stored copy, or nullopt when a column is missing, unreadable or of another length than
// the names (a copy cut short by a kill or damaged on disk), or when it holds no car at all.
std::optional<CatalogueColumns> readCatalogueColumns();

}  // namespace game
