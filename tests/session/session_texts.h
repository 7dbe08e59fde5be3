#pragma once
// What a user may type or paste, drawn from a seeded generator: weighted toward numbers,
// so that the pages reach their limits, but with letters, Cyrillic, signs, characters
// outside the basic plane, line breaks and invalid UTF-8 in the mix.

#include <cstddef>
#include <cstdint>
#include <random>

#include <QString>

using SessionRandom = std::mt19937;

// A whole number in [0, n).
std::uint32_t Below(SessionRandom& random, std::size_t n);
// True with the given chance in percent.
bool Chance(SessionRandom& random, std::uint32_t percent);

// The text of one typed key: one character, or a surrogate pair.
QString RandomTypedText(SessionRandom& random);

// A text to paste: a number of any shape, or any characters, from one to a few thousand.
QString RandomPasteText(SessionRandom& random);
