/*
 * Converts rectangles, colours and rotations from one form to another, with no shared state.
 */
#include "platform/scene/geometry.h"

#include <charconv>
#include <cstdint>

#include <glm/gtx/euler_angles.hpp>

Rect Rect::Transformed(const Mat4& matrix) const {
  const Vec2 center(matrix * Vec4(Center(), 0, 1));
  const Vec2 half = Size() * 0.5f;
  // Each half side adds the absolute value of its turned axis, so a 4 by 2 box after a quarter
  // turn reaches 1 sideways and 2 up.
  const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
  return {center - reach, center + reach};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12345G" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
}

Quat EulerRotation(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  Vec3 angles;
  // Must use the same y, x, z order as EulerRotation.
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
  return glm::degrees(angles);
}
