// Whether this program runs under the address sanitizer: GCC says so with a macro, Clang through
// __has_feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define SPOTWELL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPOTWELL_ADDRESS_SANITIZER 1
#endif
#endif
