#pragma once
// The language widgets of the scenes: a text or a picture that holds both versions and shows
// the one of the run's language. A text switches when it is enabled; both kinds switch whenever
// LanguageManager::ChangLanguge runs, after every scene load.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/services/language_manager.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class LanguageTextComponent : public engine::Component {
 public:
  engine::Ref<engine::UiText> mText;  // found on the same object when not set
  std::string ChineseText;
  std::string EnglishText;
  // Substitutions of the Chinese text: entry i of TextArr becomes entry i of TextArr2.
  std::vector<std::string> TextArr;
  std::vector<std::string> TextArr2;

  void onEnable() override;
  void ChangLanguage(Language language);
};

class LanguageImageComponent : public engine::Component {
 public:
  engine::Ref<engine::UiImage> mImage;  // found on the same object when not set
  std::string ChineseSprite;            // picture paths
  std::string EnglishSprite;

  void ChangLanguage(Language language);
};

}  // namespace game
