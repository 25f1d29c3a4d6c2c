#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <span>

namespace morvaine::BwEngine {

/// Returns the number of bytes written. Throws `std::ios_base::failure` when the stream fails.
inline int Write(std::ostream& stream, std::span<const std::uint8_t> bytes) {
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  if (!stream) throw std::ios_base::failure("The stream cannot be written");
  return static_cast<int>(bytes.size());
}

/// The same for a number, least significant byte first.
template <class T>
requires std::same_as<T, std::int32_t> || std::same_as<T, std::uint16_t>
int Write(std::ostream& stream, T value) {
  std::uint8_t bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(value >> 8 * i);
  return Write(stream, bytes);
}

}  // namespace morvaine::BwEngine
