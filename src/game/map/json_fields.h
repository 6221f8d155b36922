#pragma once
// Reading one object of the map file: typed fields with ranges, refusing unknown keys so that a
// misspelt field is caught instead of silently falling back to a default.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game::map {

class JsonFields {
 public:
  // `what` names the object in messages, e.g. "road 'Elm St'".
  JsonFields(const std::string& source, const nlohmann::json& object, std::string what);

  void allowOnly(std::initializer_list<std::string_view> keys) const;
  void allowOnly(std::span<const std::string_view> keys) const;
  bool has(std::string_view key) const;
  const nlohmann::json& at(std::string_view key) const;

  std::string text(std::string_view key) const;
  std::string text(std::string_view key, const std::string& fallback) const;
  float number(std::string_view key) const;
  float number(std::string_view key, float fallback) const;
  float numberIn(std::string_view key, float fallback, float low, float high) const;
  int integer(std::string_view key, int fallback, int low, int high) const;
  bool flag(std::string_view key, bool fallback) const;
  const nlohmann::json& array(std::string_view key) const;
  // An empty array when the key is absent.
  const nlohmann::json& arrayOrEmpty(std::string_view key) const;

  [[noreturn]] void fail(const std::string& reason) const;
  const std::string& what() const { return what_; }
  const std::string& source() const { return source_; }

 private:
  const std::string& source_;
  const nlohmann::json& object_;
  std::string what_;
};

// "[x, z]" as a ground point.
glm::vec2 groundPointOf(const JsonFields& owner, const nlohmann::json& value);

}  // namespace game::map
