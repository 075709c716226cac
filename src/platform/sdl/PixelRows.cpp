#include "platform/sdl/PixelRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quindle {

namespace {

// x * a / 255, rounded, for bytes.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

// A colour whose channels are already multiplied by its alpha `a`, over the pixel `p`.
inline std::uint32_t Over(std::uint32_t p, std::uint32_t a, std::uint32_t r, std::uint32_t g,
                          std::uint32_t b) {
  const std::uint32_t keep = 255 - a;
  return (a + Scale(p >> 24, keep)) << 24 | (r + Scale((p >> 16) & 0xFF, keep)) << 16 |
         (g + Scale((p >> 8) & 0xFF, keep)) << 8 | (b + Scale(p & 0xFF, keep));
}

// The two reckonings of a partly covered pixel's colour channel (see BlendRow); the faded one's
// d + (s - d) * a / 256 is worked as (s * a + d * (256 - a)) / 256.
enum class Mix { Unfaded, Faded };

template <Mix kMix>
inline std::uint32_t MixChannel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  if constexpr (kMix == Mix::Unfaded) {
    return ((s * a) >> 8) + ((d * (255 - a)) >> 8);
  } else {
    return (s * a + d * (256 - a)) >> 8;
  }
}

// The source pixel `s` over `d` with coverage `a` (its alpha, faded): nothing at 0, the source
// itself at 255, in between the colour mixed and the alpha that of `s` over `d`.
template <Mix kMix>
inline std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  if (a == 0) {
    return d;
  }
  if (a == 255) {
    return s;
  }
  auto channel = [&](int shift) {
    return MixChannel<kMix>((s >> shift) & 0xFF, (d >> shift) & 0xFF, a) << shift;
  };
  const std::uint32_t da = d >> 24;
  return (a + da - Scale(da, a)) << 24 | channel(16) | channel(8) | channel(0);
}

#if defined(__SSE2__)
// The same reckoning four pixels at a time (SSE2 is part of every x86-64). Lanes of 32 bits
// hold one pixel, or one byte value (an alpha, a coverage) in their low bits.

// Scale for byte values in 32-bit lanes; their products fit 16 bits.
inline __m128i Scale4(__m128i x, __m128i a) {
  const __m128i t = _mm_add_epi32(_mm_mullo_epi16(x, a), _mm_set1_epi32(128));
  return _mm_srli_epi32(_mm_add_epi32(t, _mm_srli_epi32(t, 8)), 8);
}

// Two pixels' channels as 16-bit lanes, mixed by the coverages in `a16` as MixChannel does;
// every product and sum fits 16 bits.
template <Mix kMix>
inline __m128i Mix2(__m128i s16, __m128i d16, __m128i a16) {
  const __m128i sa = _mm_mullo_epi16(s16, a16);
  if constexpr (kMix == Mix::Unfaded) {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a16);
    return _mm_add_epi16(_mm_srli_epi16(sa, 8), _mm_srli_epi16(_mm_mullo_epi16(d16, keep), 8));
  } else {
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), a16);
    return _mm_srli_epi16(_mm_add_epi16(sa, _mm_mullo_epi16(d16, keep)), 8);
  }
}

// Where `mask` is set, `yes`, elsewhere `no`.
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Four pixels mixed at coverages `a` (none 0 or 255), given also as 16-bit lanes for the first
// two pixels and the last two.
template <Mix kMix>
inline __m128i Mixed4(__m128i s, __m128i d, __m128i a, __m128i aLow, __m128i aHigh) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour = _mm_and_si128(
      _mm_packus_epi16(Mix2<kMix>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLow),
                       Mix2<kMix>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHigh)),
      _mm_set1_epi32(0xFFFFFF));
  const __m128i da = _mm_srli_epi32(d, 24);
  const __m128i alpha = _mm_sub_epi32(_mm_add_epi32(a, da), Scale4(da, a));
  return _mm_or_si128(colour, _mm_slli_epi32(alpha, 24));
}

// Four pixels at any coverages `a`.
template <Mix kMix>
inline __m128i Blend4(__m128i s, __m128i d, __m128i a) {
  const __m128i a2 = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  const __m128i mixed =
      Mixed4<kMix>(s, d, a, _mm_unpacklo_epi32(a2, a2), _mm_unpackhi_epi32(a2, a2));
  const __m128i full = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
  return Select(_mm_cmpeq_epi32(a, _mm_setzero_si128()), d, Select(full, s, mixed));
}

inline bool All(__m128i mask) {
  return _mm_movemask_epi8(mask) == 0xFFFF;
}

// Blends `count` pixels faded by `alpha`, four at a time; answers how many it did (a multiple
// of four). Four clear pixels are skipped; four opaque ones are copied, or, faded, mixed at the
// fade's own coverage, the most common case of a fade.
template <Mix kMix>
inline int BlendRow4(std::uint32_t* __restrict out, const std::uint32_t* __restrict in, int count,
                     std::uint32_t alpha) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i fade = _mm_set1_epi32(static_cast<int>(alpha));
  const __m128i fade16 = _mm_set1_epi16(static_cast<short>(alpha));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i sourceAlpha = _mm_srli_epi32(s, 24);
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    if (All(_mm_cmpeq_epi32(sourceAlpha, opaque))) {
      if constexpr (kMix == Mix::Unfaded) {
        _mm_storeu_si128(at, s);
      } else {
        _mm_storeu_si128(at, Mixed4<kMix>(s, _mm_loadu_si128(at), fade, fade16, fade16));
      }
    } else if (!All(_mm_cmpeq_epi32(sourceAlpha, zero))) {
      const __m128i a = kMix == Mix::Faded ? Scale4(sourceAlpha, fade) : sourceAlpha;
      _mm_storeu_si128(at, Blend4<kMix>(s, _mm_loadu_si128(at), a));
    }
  }
  return i;
}

// Over for four pixels at a time, as 16-bit lanes; answers how many it did (a multiple of four).
inline int OverRow4(std::uint32_t* row, int count, std::uint32_t a, std::uint32_t r,
                    std::uint32_t g, std::uint32_t b) {
  const auto lane = [](std::uint32_t v) { return static_cast<short>(v); };
  const __m128i colour =
      _mm_set_epi16(lane(a), lane(r), lane(g), lane(b), lane(a), lane(r), lane(g), lane(b));
  const __m128i keep = _mm_set1_epi16(lane(255 - a));
  const __m128i half = _mm_set1_epi16(128);
  const __m128i zero = _mm_setzero_si128();
  // colour + Scale(d, keep) for each channel
  auto over2 = [&](__m128i d16) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, keep), half);
    return _mm_add_epi16(colour, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(row + i);
    const __m128i d = _mm_loadu_si128(at);
    _mm_storeu_si128(
        at, _mm_packus_epi16(over2(_mm_unpacklo_epi8(d, zero)), over2(_mm_unpackhi_epi8(d, zero))));
  }
  return i;
}
#else
template <Mix>
inline int BlendRow4(std::uint32_t*, const std::uint32_t*, int, std::uint32_t) {
  return 0;
}
inline int OverRow4(std::uint32_t*, int, std::uint32_t, std::uint32_t, std::uint32_t,
                    std::uint32_t) {
  return 0;
}
#endif

}  // namespace

void BlendRow(std::uint32_t* out, const std::uint32_t* in, int count, std::uint8_t alpha) {
  if (alpha == 255) {
    for (int i = BlendRow4<Mix::Unfaded>(out, in, count, alpha); i < count; ++i) {
      out[i] = BlendPixel<Mix::Unfaded>(in[i], out[i], in[i] >> 24);
    }
  } else if (alpha != 0) {
    for (int i = BlendRow4<Mix::Faded>(out, in, count, alpha); i < count; ++i) {
      out[i] = BlendPixel<Mix::Faded>(in[i], out[i], Scale(in[i] >> 24, alpha));
    }
  }
}

void FillRow(std::uint32_t* row, int count, Rgba colour) {
  const std::uint32_t a = colour.a;
  const std::uint32_t r = Scale(colour.r, a);
  const std::uint32_t g = Scale(colour.g, a);
  const std::uint32_t b = Scale(colour.b, a);
  for (int x = OverRow4(row, count, a, r, g, b); x < count; ++x) {
    row[x] = Over(row[x], a, r, g, b);
  }
}

}  // namespace quindle
