/*
 * Puts the Chinese or English version into a text or picture widget, leaving the widget as it is
 * when that version is empty.
 */
#include "game/services/language_components.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

void LanguageTextComponent::onEnable() {
  // The result is stored back, so the next enable substitutes on the already replaced text.
  ChineseText = SubstituteChinese(ChineseText, TextArr, TextArr2);
  ChangLanguage(LanguageManager::run.mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
  if (!mText) {
    mText = object().get<engine::UiText>();
  }
  const std::string shown = ShownVersion(ChineseText, EnglishText, language);
  if (mText && !shown.empty()) {
    mText->text = shown;
  }
}

void LanguageImageComponent::ChangLanguage(Language language) {
  if (!mImage) {
    mImage = object().get<engine::UiImage>();
  }
  const std::string& sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
  if (mImage && !sprite.empty()) {
    mImage->spritePath = sprite;
    // Cleared along with the path change, so the picture of the former path is not kept.
    mImage->sprite = nullptr;
  }
}

}  // namespace game
