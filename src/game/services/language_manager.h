#pragma once
// The language of the run: Chinese on a Chinese device, English everywhere else. It is fixed once
// when the manager starts and never changes while the game runs; texts that code builds pass
// both versions through AdShow::AdFanYi.
#include <span>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {

enum class Language { English = 0, Chinese = 1 };

struct LanguageRunState {
  Language mLanguage = Language::English;  // English until a manager starts
  bool isLoad = false;                     // a manager has started in this run
};

class LanguageManager {
 public:
  using RunState = LanguageRunState;
  static inline RunState run;

  // Creation. False for a later duplicate, whose owner destroys it; the language stays.
  // `overrideLanguage` (the --language option) wins over the device's language when set.
  static bool Awake(std::string_view deviceLanguage, std::string_view overrideLanguage = {});
  static bool isChinese(std::string_view language);

  // After every scene load of `world` (single or added), ChangLanguge runs.
  static void Connect(engine::World& world);
  // Every language widget of the connected world, active or not, shows the run's language:
  // first the pictures, then the texts.
  static void ChangLanguge();

  static void resetStatics() {
    run = RunState{};
    world_ = nullptr;
  }

 private:
  static inline engine::World* world_ = nullptr;
};

// What a language widget shows: its Chinese or English version with "\n" (backslash, n) and "*"
// turned into line breaks. An empty version is empty here, and the widget is left unchanged.
std::string ShownVersion(std::string_view chinese, std::string_view english, Language language);
// A widget's substitution table over its Chinese text, entry i of `from` becoming entry i of
// `to`, in order and on the already replaced text; pairs missing from `to` are skipped.
std::string SubstituteChinese(std::string chinese, std::span<const std::string> from,
                              std::span<const std::string> to);

}  // namespace game
