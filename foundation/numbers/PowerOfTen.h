#pragma once

#include <gmpxx.h>

#include <cstdint>

namespace tindrel {

// 10^n. Exponents used every frame (alignment, whole parts, division scales)
// come from a table built once; larger ones are computed into `scratch`, and the
// reference returned is then `scratch` itself.
const mpz_class& PowerOfTen(uint32_t n, mpz_class& scratch);

// 10^n for any n, kept: the table above, then the few large exponents asked
// last on this thread (a screen shows the same sizes frame after frame). A
// miss next to a kept exponent is one short multiplication or division away.
// The reference is valid until the next call on the same thread.
const mpz_class& CachedPowerOfTen(uint32_t n);

// result = value * 10^n and result = value / 10^n (truncated toward zero).
// `result` may be `value`.
void MultiplyByPowerOfTen(mpz_class& result, const mpz_class& value, uint32_t n);
void DivideByPowerOfTen(mpz_class& result, const mpz_class& value, uint32_t n);

}  // namespace tindrel
