/*
 * Chooses the language once per run and pushes it to the widgets after scene loads. Awake must run
 * before the first load for its choice to show there, and Connect supplies the world that
 * ChangLanguge searches. The two free functions prepare the text a widget shows.
 */
#include "game/services/language_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/world.h"
#include "game/services/language_components.h"

namespace game {

namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not searched again. An empty
  // `from` would match everywhere and must not be passed.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

bool LanguageManager::isChinese(std::string_view language) {
  // "zh", "zh_CN", "zh-Hant", "Chinese", "ChineseSimplified", "ChineseTraditional" ...
  const std::string name = lowered(language);
  return name.starts_with("zh") || name.starts_with("chinese");
}

bool LanguageManager::Awake(std::string_view deviceLanguage, std::string_view overrideLanguage) {
  if (run.isLoad) {
    return false;
  }
  run.isLoad = true;
  const std::string_view chosen = overrideLanguage.empty() ? deviceLanguage : overrideLanguage;
  run.mLanguage = isChinese(chosen) ? Language::Chinese : Language::English;
  return true;
}

void LanguageManager::Connect(engine::World& world) {
  // Only the pointer is kept; the world is not owned and has to stay alive while ChangLanguge can
  // run.
  world_ = &world;
  world.onSceneLoaded([](const std::string&) { ChangLanguge(); });
}

void LanguageManager::ChangLanguge() {
  if (world_ != nullptr) {
    for (auto* image : world_->findComponents<LanguageImageComponent>(true)) {
      image->ChangLanguage(run.mLanguage);
    }
    for (auto* text : world_->findComponents<LanguageTextComponent>(true)) {
      text->ChangLanguage(run.mLanguage);
    }
  }
  const char* name = run.mLanguage == Language::Chinese ? "Chinese" : "English";
  spdlog::info("======================={}", name);
}

std::string ShownVersion(std::string_view chinese, std::string_view english, Language language) {
  std::string text(language == Language::Chinese ? chinese : english);
  // For example, a backslash and n in "One\\nTwo*Three" and its star both become breaks, giving
  // three lines.
  replaceAll(text, "\\n", "\n");
  replaceAll(text, "*", "\n");
  return text;
}

std::string SubstituteChinese(std::string chinese, std::span<const std::string> from,
                              std::span<const std::string> to) {
  const std::size_t pairs = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    // The whole text must equal the entry; a part of it is not replaced. Pairs can chain: with A
    // to B followed by B to C, the text A ends as C.
    if (chinese == from[i]) {
      chinese = to[i];
    }
  }
  return chinese;
}

}  // namespace game
